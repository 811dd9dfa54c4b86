/*
 * Replaces the player's stored data with a download and keeps the change queues and the upload
 * gate in step with the result. ReplaceWithServerData wraps the whole flow: it copies the queues,
 * clears them, and runs one of the two handlers, which both end in ApplyDownload. That calls
 * ProcessDataD for the store work, then reopens uploads on success and reports the result to the
 * log, the player and the listeners.
 */
#include "game/data/UserDataDownloader.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/ServerDataApplier.h"
#include "game/data/ServerDataOutcome.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"

// ---- server data -----------------------------------------------------------

ServerDataResult UserDataDownloader::ProcessDataD(const KorvaSession& session, const ServerData& data) {
    s_.EnsureLoaded();
    ServerDataResult result;
    if (!KorvaIO::IsLogined()) {
        result.error = "the backend client is not logged in";
    } else {
        // What waits for a commit lands first, so the download's commit
        // carries nothing of the data it replaces.
        s_.CommitPending();
        // Stays inside the login branch: without a login neither the pending commit nor the
        // download touches the store, and the result carries only the error.
        result = ServerDataApplier::Apply(session, data);
    }
    // Reads after a download go to the store again.
    ProtectedPrefs::DeleteAll();
    // The download may have replaced the stored counter, so the one in memory is read again and
    // marked unchanged; otherwise a later save could write the old count over it. This runs after
    // a failure too.
    s_.changeCount_ = engine::Prefs::Plain().GetInt(UserDataServices::kChangeCountKey, 0);
    s_.countChanged_ = false;
    if (result.applied) {
        engine::Log(fmt::format("Server data applied: {} values, {} skipped, data version {}", result.written,
                                result.skipped, data.DataVersion));
    } else {
        engine::LogError("Server data not applied, the store is unchanged: " + result.error);
    }
    return result;
}

ServerDataResult UserDataDownloader::HandlePrivateData(const KorvaSession& session, const ServerData& data,
                                                       const std::string& localtion) {
    // Calling an empty std::function throws, so the link is tested first.
    if (UserDataLinks::CloseLoadingPopup) UserDataLinks::CloseLoadingPopup();
    return ApplyDownload(session, data, localtion);
}

ServerDataResult UserDataDownloader::HandleDataChanged(const KorvaSession& session,
                                                       const std::string& /*msg*/, const ServerData& data,
                                                       const std::string& localtion) {
    // Uploads close before the data is applied, so local state cannot be sent over the pushed data
    // meanwhile; ApplyDownload opens them again only when the result is applied.
    s_.AllowUpload(false, "HandleDataChanged");
    return ApplyDownload(session, data, localtion);
}

ServerDataResult UserDataDownloader::ReplaceWithServerData(const KorvaSession& session,
                                                           const std::string& clearLocation,
                                                           const ServerData& data,
                                                           const std::string& localtion, bool pushed) {
    s_.EnsureLoaded();
    // The copies must be taken before ClearPrivateQueue, as they are the only source for putting
    // the unsent changes back.
    ChangeQueue main = s_.mainQueue_;
    ChangeQueue cache = s_.cacheQueue_;
    auto events = s_.eventQueue_;
    s_.ClearPrivateQueue(clearLocation);
    ServerDataResult result = pushed ? HandleDataChanged(session, "", data, localtion)
                                     : HandlePrivateData(session, data, localtion);
    if (!result.applied) {
        s_.mainQueue_ = std::move(main);
        s_.cacheQueue_ = std::move(cache);
        s_.eventQueue_ = std::move(events);
        // The restored queues differ from what was saved when they were cleared, so all three are
        // marked changed before the two saves below.
        s_.private_change = s_.privateCache_change = s_.eventsChanged_ = true;
        s_.SaveCachedData();
        s_.SaveEventCached();
        engine::LogWarning("The download did not land; the unsent local changes stay queued");
    }
    return result;
}

ServerDataResult UserDataDownloader::ApplyDownload(const KorvaSession& session, const ServerData& data,
                                                   const std::string& localtion) {
    ServerDataResult result = ProcessDataD(session, data);
    // Uploads open before the result is shown and emitted, so a listener of OnServerDataApplied
    // already finds them allowed after a success.
    if (result.applied) s_.AllowUpload(true, "HandlePrivateData ProcessDataD");
    KorvaIO::Instance().LogClient(s_.ReasonUpdateData, "DownloadData", "HandlePrivateData" + localtion);
    ServerDataOutcome::Show(result);
    s_.OnServerDataApplied.Emit(result);
    return result;
}
