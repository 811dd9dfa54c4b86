/*
 * Numbers each queued change to the player's stored values, keeps changes and player events in
 * queues that are also saved, and signals an uploader. A change takes the next counter value,
 * enters the main or cache queue in memory, is staged in that queue's journal and joins a store
 * commit; the commit hook then writes the staged row or the whole queue. Events are appended to
 * their own journal directly, without the hook. Public methods that use the queues or the change
 * counter directly call EnsureLoaded first, because a new store generation makes the copy in
 * memory stale. Downloads are passed on to the downloader.
 */
#include "game/data/UserDataServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/DeviceDataDump.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/TrackedPrefs.h"
#include "game/data/UserDataKorvaSide.h"
#include "game/data/UserDataLinks.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/KorvaObservable.h"

using nlohmann::json;

namespace {

// Added entries kept beside a queue's whole text before it is written whole again.
constexpr std::size_t kFoldAt = 64;

std::string Dump(const json& value) {
    // The default error handler throws on text that is not valid UTF-8. With replace, bad bytes
    // become the replacement character, so one odd string cannot stop a queue from being saved.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A stored queue that cannot be read is kept under "<key>.unreadable" (a
// key with a dot never enters a queue) before the queue starts empty, so
// the next save does not wipe the only copy.
void KeepUnreadable(engine::Prefs& prefs, const std::string& key, const std::string& text) {
    engine::LogError(
        fmt::format("Saved queue {} is not a JSON object; it is kept as {}.unreadable and the queue "
                    "starts empty",
                    key, key));
    // There is one such slot per queue, so a second unreadable text replaces the first.
    prefs.SetString(key + ".unreadable", text);
}

}  // namespace

std::string UserDataServices::ReasonUpdateData;

// Defaulted here rather than in the header, where UserDataKorvaSide is only forward declared: the
// unique_ptr needs the complete type to destroy it.
UserDataServices::UserDataServices() = default;
UserDataServices::~UserDataServices() = default;

void UserDataServices::Init() {
    // A repeated Init keeps the same object. KorvaIO receives a raw pointer to it while this class
    // keeps the ownership, so replacing or freeing it would leave that pointer dangling.
    if (!korvaSide_) korvaSide_ = std::make_unique<UserDataKorvaSide>(*this);
    KorvaIO::Instance().UseDataSide(korvaSide_.get());
    EnsureLoaded();
    initialised_ = true;
    // Started after EnsureLoaded, because a load runs Reset, which also resets the uploader.
    uploader_.Start();
}

// ---- loading and resetting -------------------------------------------------

void UserDataServices::EnsureLoaded() {
    // Make sure a store exists first: making one changes the generation.
    engine::PrefsStore::Current();
    std::uint64_t generation = engine::PrefsStore::Generation();
    // The usual call ends here after one comparison. When the generation differs, the queues,
    // counter and flags in memory belong to another store, so they are dropped, including changes
    // still waiting for a commit, and read again from the current one.
    if (generation == loadedGeneration_) return;
    Reset();
    loadedGeneration_ = generation;
    LoadQueues();
}

void UserDataServices::Reset() {
    mainQueue_.Clear();
    cacheQueue_.Clear();
    eventQueue_.clear();
    // LoadQueues leaves these flags set, so the first commit the hook takes part in after a load
    // writes both change queues whole, without the entries that could not be read.
    private_change = true;
    privateCache_change = true;
    eventsChanged_ = true;
    // Uploading stays closed after a store switch until AllowUpload(true) is called again.
    allowUpload_ = false;
    uploader_.Reset();
    mainJournal_.Forget();
    cacheJournal_.Forget();
    eventJournal_.Forget();
    // The old store must not receive the new store's state.
    hook_.Leave();
    countChanged_ = foldingMain_ = foldingCache_ = false;
    ++epoch_;
    ++eventEpoch_;
}

void UserDataServices::LoadQueues() {
    engine::Prefs& protectedPrefs = engine::Prefs::Protected();
    for (auto [queueOf, journal] :
         {std::pair{&mainQueue_, &mainJournal_}, std::pair{&cacheQueue_, &cacheJournal_}}) {
        ChangeQueue* queue = queueOf;  // clang 14 cannot capture a structured binding
        QueueJournal::Stored stored = journal->Read(protectedPrefs);
        int skipped = 0;
        if (!queue->Load(stored.whole, skipped)) KeepUnreadable(protectedPrefs, journal->Key(), stored.whole);
        // Any failure to convert an entry is caught here, a key that is not a number included, so
        // a bad entry costs only itself and is counted for the warning below.
        auto add = [&](const std::string& number, const json& entry) {
            try {
                if (!ChangeQueue::Number(number)) throw std::invalid_argument("not a number");
                queue->Add(number, entry.get<DataField>());
            } catch (const std::exception&) {
                ++skipped;
            }
        };
        for (const auto& [number, text] : stored.added) {
            json row = json::parse(text, nullptr, false);
            // A row of one bare entry, or {"<number>": entry, ...} of one commit.
            if (row.is_object() && !row.contains("Key")) {
                // A row saved under "7" may hold {"7": ..., "8": ...}; each inner number is then
                // used and the row's own number is ignored.
                for (auto& [n, entry] : row.items()) add(n, entry);
            } else {
                add(number, row);
            }
        }
        if (skipped > 0)
            engine::LogWarning(fmt::format("Saved queue {}: {} entries that cannot be read were left out",
                                           journal->Key(), skipped));
    }

    mainQueue_.FillSpare();
    cacheQueue_.FillSpare();

    engine::Prefs& plain = engine::Prefs::Plain();
    // A commit that adds queue entries leaves the counter to its newest
    // entry's number; a commit without one stores it.
    changeCount_ = plain.GetInt(kChangeCountKey, 0);
    std::int64_t storedCount = changeCount_;
    // With 40 stored and entries 41 and 43 in the queues, the counter becomes 43 and countChanged_
    // is set, so a later commit stores it. Without this step, numbers already used by queued
    // entries would count as free.
    for (const ChangeQueue* queue : {&mainQueue_, &cacheQueue_})
        for (const auto& [number, entry] : queue->Entries())
            changeCount_ = std::max(changeCount_, ChangeQueue::Number(number).value_or(0));
    countChanged_ = changeCount_ != storedCount;
    QueueJournal::Stored stored = eventJournal_.Read(plain);
    int skipped = 0;
    auto add = [&](const std::string& number, const json& value) {
        try {
            if (!ChangeQueue::Number(number)) throw std::invalid_argument("not a number");
            eventQueue_[number] = value.get<EventStreamData>();
        } catch (const std::exception&) {
            ++skipped;
        }
    };
    // Empty text would fail to parse and be reported as unreadable, so it is passed over here.
    if (!stored.whole.empty()) {
        json parsed = json::parse(stored.whole, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            KeepUnreadable(plain, kEventQueueKey, stored.whole);
        else
            for (auto& [number, value] : parsed.items()) add(number, value);
    }
    // Rows come after the whole text, so a row replaces an event with the same number. Each event
    // row holds a single event, unlike the change queues' rows.
    for (const auto& [number, text] : stored.added) add(number, json::parse(text, nullptr, false));
    if (skipped > 0)
        engine::LogWarning(fmt::format("Saved queue {}: {} events that cannot be read were left out",
                                       kEventQueueKey, skipped));
}

// The reference is to the live member, not a snapshot: later changes show through it, and a reload
// refills the same object.
const ChangeQueue& UserDataServices::PrivateDataQueue() {
    EnsureLoaded();
    return mainQueue_;
}

const ChangeQueue& UserDataServices::PrivateDataCacheQueue() {
    EnsureLoaded();
    return cacheQueue_;
}

const std::map<std::string, EventStreamData>& UserDataServices::EventQueue() {
    EnsureLoaded();
    return eventQueue_;
}

// ---- counters --------------------------------------------------------------

int UserDataServices::DataChangeCount() {
    UserDataServices& self = Instance();
    self.EnsureLoaded();
    return static_cast<int>(self.changeCount_);
}

// Does not wait for the commit hook: the value is set and flushed here, and countChanged_ is
// cleared so that a later commit does not write the same number again.
void UserDataServices::SetDataChangeCount(int value) {
    UserDataServices& self = Instance();
    self.EnsureLoaded();
    self.changeCount_ = value;
    self.countChanged_ = false;
    engine::Prefs& plain = engine::Prefs::Plain();
    plain.SetInt(kChangeCountKey, value);
    plain.Flush();
}

// The event number has no copy in memory; each call goes to the preferences, so EnsureLoaded is
// not needed.
int UserDataServices::DataEventCount() {
    return TrackedPrefs::GetInt(kEventCountKey, 0);
}

void UserDataServices::SetDataEventCount(int value) {
    TrackedPrefs::SetInt(kEventCountKey, value);
}

bool UserDataServices::NonternetConnection() {
    return engine::DeviceInfo::Reachability() == engine::NetworkReachability::NotReachable;
}

// ---- queueing --------------------------------------------------------------

bool UserDataServices::Queueable(const std::string& key) {
    return key.find('.') == std::string::npos;
}

std::string UserDataServices::NextNumber() {
    // Never hand out a number a queue still holds (after a failed commit the
    // stored counter may lag behind the queues in memory).
    std::int64_t next = changeCount_ + 1;
    while (mainQueue_.Contains(std::to_string(next)) || cacheQueue_.Contains(std::to_string(next))) ++next;
    // With the counter at 5 and "6" still held by either queue, the loop stops at 7 and the
    // counter jumps to 7. Both queues draw on this one sequence.
    changeCount_ = next;
    countChanged_ = true;
    return std::to_string(next);
}

// Only stages the entry and joins a commit; it does not commit by itself. stagedTop_ records the
// newest staged number, which BeforeCommit compares with the counter to decide whether the counter
// needs its own write.
void UserDataServices::QueueUpload(const std::string& key, const json& value) {
    EnsureLoaded();
    std::string number = NextNumber();
    mainJournal_.Stage(number, mainQueue_.Add(number, key, value));
    stagedTop_ = changeCount_;
    JoinCommit();
}

void UserDataServices::ChangePrivateNewValue(const std::string& key, const json& value, bool /*immediate*/) {
    EnsureLoaded();
    if (!Queueable(key)) return;
    {
        // The counter and the queue land with the caller's value write when
        // the caller holds a transaction, and together in any case.
        engine::PrefsTransaction tx;
        QueueUpload(key, value);
        tx.Commit();
    }
    // Raised once the transaction above has ended, so the uploader hears of the change after the
    // attempt to store it.
    uploader_.RaiseDataChange();
    if (NonternetConnection()) AllowUpload(false, "ChangePrivateNewValue_NonternetConnection");
}

// Stored like a pushed change, but the uploader is not told, so this call alone does not start an
// upload.
void UserDataServices::ChangePrivateNewCacheValue(const std::string& key, const json& value) {
    EnsureLoaded();
    if (!Queueable(key)) return;
    engine::PrefsTransaction tx;
    std::string number = NextNumber();
    cacheJournal_.Stage(number, cacheQueue_.Add(number, key, value));
    stagedTop_ = changeCount_;
    JoinCommit();
    tx.Commit();
}

// ---- persisting ------------------------------------------------------------

void UserDataServices::JoinCommit() {
    engine::PrefsStore::Current().Join(hook_);
}

void UserDataServices::CommitPending() {
    if (!hook_.Joined()) return;
    // This transaction makes no writes of its own; committing it is what gets the hook called. It
    // is opened on the store the hook joined, which need not be the current one.
    engine::PrefsTransaction tx(*hook_.Joined());
    tx.Commit();
}

// Runs inside the commit and decides what each queue writes. Returning true for another store lets
// that commit go on without any queue data. Once a write fails, ok stays false and the remaining
// writes are skipped.
bool UserDataServices::CommitHook::BeforeCommit(engine::PrefsStore& store) {
    UserDataServices& self = *owner;
    // Only the store the queues were read from hears of them.
    if (&store != &engine::PrefsStore::Current() ||
        self.loadedGeneration_ != engine::PrefsStore::Generation())
        return true;
    bool ok = true;
    // The whole text again after removals, or once enough rows have piled up.
    self.foldingMain_ = self.private_change || self.mainJournal_.Added() >= kFoldAt;
    // Each queue is judged by itself: with 64 added rows in the main journal and 10 in the cache
    // journal, only the main queue is written whole.
    self.foldingCache_ = self.privateCache_change || self.cacheJournal_.Added() >= kFoldAt;
    // The counter is written once per commit, and not at all when the row
    // this commit adds holds its newest number (the load takes the highest
    // number stored); a fold may drop that number, so a fold writes it.
    bool implied = !self.foldingMain_ && !self.foldingCache_ && self.stagedTop_ == self.changeCount_ &&
                   (self.mainJournal_.HasStaged() || self.cacheJournal_.HasStaged());
    // If the counter goes from 9 to 10, entry "10" is staged and neither queue folds, the counter
    // is not written: the next load finds 10 among the entries.
    self.writingCount_ = self.countChanged_ && !implied;
    if (self.writingCount_) ok = store.Plain().SetInt(kChangeCountKey, static_cast<int>(self.changeCount_));
    // Both folds share this buffer, so the main queue's text must reach its journal before the
    // cache queue's text overwrites it.
    std::string& whole = self.foldText_;
    if (self.foldingMain_) self.mainQueue_.WriteJson(whole);
    ok = ok && self.mainJournal_.WriteAtCommit(store.Protected(), self.foldingMain_ ? &whole : nullptr);
    if (self.foldingCache_) self.cacheQueue_.WriteJson(whole);
    ok = ok && self.cacheJournal_.WriteAtCommit(store.Protected(), self.foldingCache_ ? &whole : nullptr);
    return ok;
}

void UserDataServices::CommitHook::AfterCommit(engine::PrefsStore&) {
    UserDataServices& self = *owner;
    // After a commit that left the counter to its row, countChanged_ stays set, so a later commit
    // without such a row still stores the number.
    if (self.writingCount_) self.countChanged_ = false;
    self.writingCount_ = false;
    // The change flags are cleared only after the commit has succeeded; clearing them in
    // BeforeCommit would lose the pending rewrite when the commit fails.
    if (self.foldingMain_) self.private_change = false;
    if (self.foldingCache_) self.privateCache_change = false;
    self.foldingMain_ = self.foldingCache_ = false;
    self.mainJournal_.Committed();
    self.cacheJournal_.Committed();
}

void UserDataServices::CommitHook::AfterRollback(engine::PrefsStore& store) {
    UserDataServices& self = *owner;
    // countChanged_ is left alone, so a counter write lost in the rollback is still due.
    self.foldingMain_ = self.foldingCache_ = self.writingCount_ = false;
    self.mainJournal_.RolledBack();
    self.cacheJournal_.RolledBack();
    if (&store != &engine::PrefsStore::Current()) return;
    // The queues in memory hold entries the store lost: write them whole,
    // with the counter, at the next commit.
    self.private_change = self.privateCache_change = true;
    self.JoinCommit();
}

void UserDataServices::PersistAdded(engine::Prefs& prefs, QueueJournal& journal, bool& stale,
                                    const std::string& number, const std::string& text) {
    // A failed append only marks the queue stale, and a later save writes it whole. Success does
    // not clear the flag, since an earlier failure may still be waiting.
    if (!journal.Append(prefs, number, text)) stale = true;
}

void UserDataServices::PersistEvents() {
    json all = json::object();
    for (const auto& [number, event] : eventQueue_) all[number] = event;
    // The flag survives a failed fold, so the next SaveEventCached tries again.
    if (eventJournal_.Fold(engine::Prefs::Plain(), Dump(all))) eventsChanged_ = false;
}

void UserDataServices::SaveCachedData() {
    EnsureLoaded();
    // Rows added are on disk already; the whole texts are written again
    // after removals, or once enough rows have piled up.
    if (!private_change && !privateCache_change && mainJournal_.Added() < kFoldAt &&
        cacheJournal_.Added() < kFoldAt && !countChanged_ && !hook_.Joined())
        return;
    // CommitPending does nothing unless the hook has joined a store, which may not be so when only
    // a removal or a full journal brought us here.
    JoinCommit();
    CommitPending();
}

void UserDataServices::SaveEventCached() {
    EnsureLoaded();
    // Added events are on disk already; see SaveCachedData.
    if (eventsChanged_ || eventJournal_.Added() >= kFoldAt) PersistEvents();
}

void UserDataServices::AllowUpload(bool allow, const std::string& location) {
    // Must run before allowUpload_ is set: a reload closes uploading and would undo the opening.
    EnsureLoaded();
    KorvaIO& korva = KorvaIO::Instance();
    if (allow) korva.SendMessageAsync(RemoteConfigRequest{});
    KorvaObservable::SetLoginSuccess(allow);
    // Set before the upload calls below, which send only while uploading is allowed.
    allowUpload_ = allow;
    if (allow) {
        korva.QueueRequest(true);
        UploadPrivateData();
        UploadEventStream();
    } else {
        SaveCachedData();
        SaveEventCached();
    }
    korva.LogClient(location, "AllowUpload", "");
}

bool UserDataServices::UploadAllowed() {
    // After a store switch this reload resets the flag, so the answer is false rather than the
    // former store's state.
    EnsureLoaded();
    return allowUpload_;
}

void UserDataServices::ClearPrivateQueue(const std::string& location) {
    EnsureLoaded();
    ProtectedPrefs::DeleteAll();
    mainQueue_.Clear();
    cacheQueue_.Clear();
    // Without these flags SaveCachedData could return early, and the removed entries would still
    // be stored and come back at the next load. The change counter is not reset, so numbering goes
    // on from where it was.
    private_change = true;
    privateCache_change = true;
    ++epoch_;
    SaveCachedData();
    KorvaIO::Instance().LogClient(location, "ClearPrivateQueue", "");
    ClearEventQueue();
}

void UserDataServices::ClearEventQueue() {
    EnsureLoaded();
    eventQueue_.clear();
    ++eventEpoch_;
    // Set before the write so that a failed one is repeated by a later save.
    eventsChanged_ = true;
    PersistEvents();
}

// ---- events ----------------------------------------------------------------

void UserDataServices::ChangeScoreValue(const std::string& key, int value) {
    UpdateScoreRequest request;
    request.Key = key;
    request.Value = value;
    KorvaIO::Instance().SendMessageG(request);
}

void UserDataServices::EventStream(const std::string& event_name, const json& dictionary) {
    EnsureLoaded();
    {
        // Keeps the event number and the event's row in one commit. With 12 stored, this event
        // becomes "13"; a dictionary that is not an object is queued as an empty one.
        engine::PrefsTransaction tx;
        int number = DataEventCount() + 1;
        SetDataEventCount(number);
        std::string key = std::to_string(number);
        EventStreamData& event = eventQueue_[key] =
            EventStreamData{event_name, dictionary.is_object() ? dictionary : json::object()};
        PersistAdded(engine::Prefs::Plain(), eventJournal_, eventsChanged_, key, Dump(json(event)));
        // The event is still in memory when the commit fails, so the queue is marked to be written
        // whole later.
        if (!tx.Commit()) eventsChanged_ = true;
    }
    uploader_.RaiseEventChange();
}

// The stored counter may read 40 while changeCount_ is 41, after a commit that left the number to
// its row. countChanged_ is cleared only if the write succeeds.
std::map<std::string, DataField> UserDataServices::AllDeviceData(
    const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey) {
    EnsureLoaded();
    // The dump reads the stored counter: store it exactly first.
    if (countChanged_ && engine::Prefs::Plain().SetInt(kChangeCountKey, static_cast<int>(changeCount_)))
        countChanged_ = false;
    return DeviceDataDump::Build(allKey.empty() ? TrackedPrefs::AllKey : allKey, protectedKey);
}

// ---- the uploader and the download applier ---------------------------------

void UserDataServices::UploadPrivateData() {
    uploader_.UploadPrivateData();
}

void UserDataServices::UploadEventStream() {
    uploader_.UploadEventStream();
}

void UserDataServices::Tick() {
    uploader_.Tick();
}

// This and the download methods below keep no state of their own here; they forward to downloader_
// and return its result unchanged.
ServerDataResult UserDataServices::HandlePrivateData(const KorvaSession& session, const ServerData& data,
                                                     const std::string& localtion) {
    return downloader_.HandlePrivateData(session, data, localtion);
}

ServerDataResult UserDataServices::HandleDataChanged(const KorvaSession& session, const std::string& msg,
                                                     const ServerData& data, const std::string& localtion) {
    return downloader_.HandleDataChanged(session, msg, data, localtion);
}

ServerDataResult UserDataServices::ReplaceWithServerData(const KorvaSession& session,
                                                         const std::string& clearLocation,
                                                         const ServerData& data, const std::string& localtion,
                                                         bool pushed) {
    return downloader_.ReplaceWithServerData(session, clearLocation, data, localtion, pushed);
}

ServerDataResult UserDataServices::ProcessDataD(const KorvaSession& session, const ServerData& data) {
    return downloader_.ProcessDataD(session, data);
}

ServerDataResult UserDataServices::ApplyDownload(const KorvaSession& session, const ServerData& data,
                                                 const std::string& localtion) {
    return downloader_.ApplyDownload(session, data, localtion);
}
