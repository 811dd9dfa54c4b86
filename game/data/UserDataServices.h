#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/FramePost.h"
#include "game/core/SingletonClass.h"
#include "game/data/ChangeQueue.h"
#include "game/data/DataField.h"
#include "game/data/EventStreamData.h"
#include "game/data/QueueJournal.h"
#include "game/data/ServerData.h"
#include "game/data/ServerDataResult.h"
#include "game/data/UserDataDownloader.h"
#include "game/data/UserDataUploader.h"

class KorvaSession;
class UserDataKorvaSide;
namespace engine {
class Prefs;
}

// Keeps the backend's copy of the player's data in step with the device:
// every new or changed stored value gets the next change number and waits
// in a persisted queue; one frame after the last change of a burst, when
// uploads are allowed and the backend client is logged in, the queue is
// compacted to the newest value per key and sent as one
// "UPDATE_PRIVATE_DATA_V1"; a successful reply removes exactly the sent
// entries (UserDataUploader). Player events ride a second persisted queue,
// one at a time. Downloads go through UserDataDownloader.
// The change counter and both change queues are kept in memory and written
// once per store commit, inside the commit of the values that changed them
// (the counter, one row of the entries added, or the whole queue again
// after removals; see QueueJournal). A compaction joins the next commit
// instead of making its own. Main thread only.
class UserDataServices : public SingletonClass<UserDataServices> {
  public:
    static constexpr const char* kQueueKey = "PRIVATE_DATAQUEUE_V1";
    static constexpr const char* kCacheQueueKey = "PRIVATE_DATAQUEUE_V1_CACHE";
    static constexpr const char* kChangeCountKey = "DATA_CHANGE_COUNT";
    static constexpr const char* kEventCountKey = "DATA_EVENT_COUNT";
    static constexpr const char* kEventQueueKey = "EVENT_STREAM_CACHED";

    UserDataServices();
    ~UserDataServices();

    // Starts the one-frame-debounced uploads of the two queues and registers
    // the service with the backend client (its downloads and full uploads).
    void Init();

    // Queues a pushed change (keys holding "." are ignored); `immediate` has
    // no effect. Closes uploading when the device has no network.
    void ChangePrivateNewValue(const std::string& key, const nlohmann::json& value, bool immediate);
    // Queues an unpushed change; it travels with the next upload.
    void ChangePrivateNewCacheValue(const std::string& key, const nlohmann::json& value);
    // The numbering step of a pushed change.
    void QueueUpload(const std::string& key, const nlohmann::json& value);

    // Sends the compacted queues when allowed and logged in; otherwise
    // compacts the main queue and saves.
    void UploadPrivateData();
    // Writes each queue that changed since it was last written.
    void SaveCachedData();
    // Opens or closes uploading (opening also uploads both queues).
    void AllowUpload(bool allow, const std::string& location);
    bool UploadAllowed();
    // Empties both change queues, the protected memory cache and the event
    // queue (before a download or a full upload).
    void ClearPrivateQueue(const std::string& location);
    void ClearEventQueue();

    // Sends "UPDATE_SCORE_REQUEST" {Key, Value} through the backend client's
    // guaranteed queue.
    void ChangeScoreValue(const std::string& key, int value);
    // Queues a player event (the backend client's player-event writer).
    void EventStream(const std::string& event_name, const nlohmann::json& dictionary);
    // Sends the first queued event when allowed and logged in.
    void UploadEventStream();
    void SaveEventCached();

    // "DATA_CHANGE_COUNT" (plain): the last change number handed out (kept
    // in memory, stored with every commit that hands one out).
    static int DataChangeCount();
    static void SetDataChangeCount(int value);
    // "DATA_EVENT_COUNT" (plain, through TrackedPrefs): the last event number.
    static int DataEventCount();
    static void SetDataEventCount(int value);
    // The device reports no network reachability.
    static bool NonternetConnection();

    // Why the backend client asked for the next download (its log line only).
    static std::string ReasonUpdateData;

    // Login or account-link download: applies the data (one store
    // transaction) and, when applied, allows uploads. Refused unless the
    // backend client is logged in.
    ServerDataResult HandlePrivateData(const KorvaSession& session, const ServerData& data,
                                       const std::string& localtion);
    // Server push of changed data: closes uploading first, then as
    // HandlePrivateData. `msg` is not used.
    ServerDataResult HandleDataChanged(const KorvaSession& session, const std::string& msg,
                                       const ServerData& data, const std::string& localtion);
    // Empties the change queues (clearLocation), then HandleDataChanged
    // (pushed) or HandlePrivateData; when the data is not applied the
    // queues are put back, so unsent local changes are not lost.
    ServerDataResult ReplaceWithServerData(const KorvaSession& session, const std::string& clearLocation,
                                           const ServerData& data, const std::string& localtion, bool pushed);
    // Overwrites the store with the server's data, all or nothing; a key
    // with an unknown type tag or a value that cannot be stored is skipped
    // with a warning and counted. On success "DATA_CHANGE_COUNT" = DataVersion.
    ServerDataResult ProcessDataD(const KorvaSession& session, const ServerData& data);
    // ProcessDataD, then reopens uploads, logs, and shows the outcome.
    ServerDataResult ApplyDownload(const KorvaSession& session, const ServerData& data,
                                   const std::string& localtion);
    // What the device holds of the given keys, numbered from "1"; with
    // allKey empty, TrackedPrefs::AllKey is used.
    std::map<std::string, DataField> AllDeviceData(const std::vector<std::string>& allKey,
                                                   const std::vector<std::string>& protectedKey);
    // Rises after every download with whether it was applied; the game flow
    // ends the run or lets the player start on true, and must not act as if
    // the data arrived on false.
    engine::Signal<const ServerDataResult&> OnServerDataApplied;

    // Runs the uploads whose burst ended; called once per frame (posted to
    // the frame loop by the queues themselves; tests without a loop call it).
    void Tick();

    // Read-only views (tools and tests).
    const ChangeQueue& PrivateDataQueue();
    const ChangeQueue& PrivateDataCacheQueue();
    const std::map<std::string, EventStreamData>& EventQueue();

  private:
    friend class UserDataUploader;
    friend class UserDataDownloader;

    // Writes the counter and the queues' rows inside the commit that changed them.
    struct CommitHook : engine::PrefsCommitHook {
        explicit CommitHook(UserDataServices* o) : owner(o) {}
        UserDataServices* owner;
        bool BeforeCommit(engine::PrefsStore& store) override;
        void AfterCommit(engine::PrefsStore& store) override;
        void AfterRollback(engine::PrefsStore& store) override;
    };
    void EnsureLoaded();
    void LoadQueues();
    void Reset();
    // Keys holding "." never enter a queue.
    static bool Queueable(const std::string& key);
    std::string NextNumber();
    void PersistEvents();
    // Writes one added event (the whole queue when that fails).
    void PersistAdded(engine::Prefs& prefs, QueueJournal& journal, bool& stale, const std::string& number,
                      const std::string& text);
    // Joins the open store transaction (or the next one) to store the
    // counter and the queues with it.
    void JoinCommit();
    // Stores what waits for a commit now.
    void CommitPending();

    CommitHook hook_{this};
    std::int64_t changeCount_ = 0;
    bool countChanged_ = false;  // the stored counter is behind changeCount_
    bool writingCount_ = false;
    std::int64_t stagedTop_ = 0;  // the newest number staged for the open commit
    bool foldingMain_ = false;
    bool foldingCache_ = false;
    std::uint64_t loadedGeneration_ = 0;
    std::uint64_t epoch_ = 0;
    bool initialised_ = false;
    bool allowUpload_ = false;
    bool private_change = true;
    bool privateCache_change = true;
    bool eventsChanged_ = true;
    ChangeQueue mainQueue_;
    ChangeQueue cacheQueue_;
    QueueJournal mainJournal_{kQueueKey};
    QueueJournal cacheJournal_{kCacheQueueKey};
    QueueJournal eventJournal_{kEventQueueKey};
    std::map<std::string, EventStreamData> eventQueue_;
    // Reused by every fold, so an offline save allocates nothing once warm.
    std::string foldText_;
    std::uint64_t eventEpoch_ = 0;
    std::unique_ptr<UserDataKorvaSide> korvaSide_;
    UserDataUploader uploader_{*this};
    UserDataDownloader downloader_{*this};
};
