/*
 * Runs the device login and applies what the backend answers. SendLoginRequest gathers callers in
 * waiters_ and either starts at once or waits on a timer for the connection; StartLogin then sends
 * LoginRequest. A readable reply goes through OnLogin, which sets the state and names, and
 * DoLoginAction, which settles whose data counts; a failure goes through OnLoginError. Both ways
 * end in FinishLogin, which tells the waiters. logining_ lets many callers share one attempt, and
 * a nonzero connectWait_ marks a login still waiting for its connection.
 */
#include "game/online/KorvaLogin.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/net/SecureRandom.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/storage/Prefs.h"
#include "game/config/Config.h"
#include "game/core/Context.h"
#include "game/core/RemoteText.h"
#include "game/data/DataManager.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/online/GrivelErrorCodes.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaObservable.h"
#include "game/online/KorvaSession.h"

void KorvaLogin::Reset() {
    state_ = ELoginState::LOGOUT;
    logining_ = false;
    waiters_.clear();
    connectWait_ = 0;
    lastBanned_.reset();
    multiDevice_ = false;
}

void KorvaLogin::OnConnect() {
    // A login already waits for this connection. Its timer is stopped first, or it would still
    // fire and report ServerDown for a login under way. With none waiting, the connect logs in
    // silently.
    if (connectWait_) {
        io_.timers_.Cancel(connectWait_);
        connectWait_ = 0;
        StartLogin(showLoading_);
    } else {
        SendLoginRequest(false);
    }
}

void KorvaLogin::OnDisconnect(const KorvaError& lost) {
    bool wasLogining = logining_;
    state_ = ELoginState::LOGOUT;
    logining_ = false;
    // A login still waiting on connectWait_ has sent nothing, so it does not fail here: its timer
    // keeps running, and a connect within the 10 seconds picks it up.
    if (wasLogining && !connectWait_) {
        // A login the backend dropped has failed: the game plays offline.
        FinishLogin(lost);
        KorvaIO::TapToStart(true);
    }
}

bool KorvaLogin::NerverConnectToServer() {
    return engine::Prefs::Plain().GetInt(kFirstConnectKey, 0) == 0;
}

std::string KorvaLogin::DeviceSecret() {
    engine::Prefs& prefs = engine::Prefs::Protected();
    std::string secret = prefs.GetString(kDeviceSecretKey);
    // Anything shorter than 32 characters is replaced. The new secret is flushed at once, because
    // one that was sent but then lost could not be made again.
    if (secret.size() >= 32) return secret;
    secret = engine::net::SecureRandom::Hex(32);
    prefs.SetString(kDeviceSecretKey, secret);
    prefs.Flush();
    return secret;
}

MobileLoginRequest KorvaLogin::LoginRequest() {
    MobileLoginRequest request;
    request.DeviceId = engine::DeviceInfo::UniqueIdentifier();
    request.AppVersion = Config::versionCode;
    struct utsname u {};
    if (uname(&u) == 0) {
        request.OS = std::string(u.sysname) + " " + u.release;
        request.DeviceModel = u.machine;
    }
    request.Platform = 0;
    // Read before DoLoginAction sets the flag, which takes a readable reply, so a first login that
    // fails goes out as FirstOpen again on the next try.
    request.FirstOpen = NerverConnectToServer();
    if (request.FirstOpen && io_.dataSide_) io_.dataSide_->SetReasonUpdateData("ReInstall");
    if (auto settings = KorvaIO::Settings()) {
        auto it = settings->find("package");
        if (it != settings->end() && it->is_string()) request.PackageName = it->get<std::string>();
    }
    request.DataVersion = io_.dataSide_ ? io_.dataSide_->DataChangeCount() : 0;
    request.DeviceSecret = DeviceSecret();
    if (io_.fbManager.IsLogin())
        if (auto token = engine::SocialNetwork::CurrentAccessToken())
            request.AccessToken = token->TokenString;
    request.AppsflyerId = engine::Attribution::InstallId();
    return request;
}

void KorvaLogin::SendLoginRequest(bool showLoading, LoginHandler done) {
    if (state_ == ELoginState::LOGINED) {
        if (done) done(std::nullopt);
        return;
    }
    if (showLoading) KorvaIO::CloseLoading();
    if (done) waiters_.push_back(std::move(done));
    if (!KorvaIO::IntenetAvaiable()) {
        KorvaError error =
            KorvaError::Of(KorvaErrorCode::CheckInternet,
                           KorvaIO::NoInternetText(GrivelErrorCodes::ButtonTeamFunctionInMainHome));
        OnLoginError(error, showLoading);
        logining_ = false;
        KorvaIO::TapToStart(true);
        FinishLogin(error);
        return;
    }
    // The handler was queued above and hears the outcome with the others; its own showLoading is
    // dropped, since the attempt keeps the first caller's.
    if (logining_) return;  // joins the attempt under way
    logining_ = true;
    showLoading_ = showLoading;
    if (io_.connectState_ == KorvaIO::ConnectState::ACTION_CONNECTED) {
        StartLogin(showLoading);
        return;
    }
    connectWait_ = io_.timers_.After(kConnectWait, [this, showLoading] {
        // Cleared first because the timer has fired: a connect that comes later must start a new
        // login, not resume this failed one.
        connectWait_ = 0;
        KorvaError error = KorvaError::Of(KorvaErrorCode::ServerDown, "ServerDown");
        OnLoginError(error, showLoading);
        logining_ = false;
        FinishLogin(error);
        KorvaIO::TapToStart(true);
    });
    io_.Schedule();
}

void KorvaLogin::StartLogin(bool showLoading) {
    // Set again because OnDisconnect clears it even for a login that still waits for its
    // connection.
    logining_ = true;
    // A known ban is answered from lastBanned_ without asking the backend. OnDisconnect puts the
    // state back to LOGOUT, so the next login after a lost connection does ask.
    if (state_ == ELoginState::BANNED && lastBanned_) {
        KorvaError banned = *lastBanned_;
        OnLoginError(banned, showLoading);
        logining_ = false;
        FinishLogin(banned);
        KorvaIO::TapToStart(true);
        return;
    }
    std::uint64_t run = io_.uploadRun_;
    auto failed = [this, showLoading, run](const std::optional<KorvaError>& error) {
        if (run != io_.uploadRun_) return;  // the connection dropped meanwhile; already reported
        // Cleared before FinishLogin, or a waiter that retries at once would join an attempt that
        // has already ended and get no answer from it.
        logining_ = false;
        OnLoginError(error, showLoading);
        // To the waiters nullopt means success, so a failure that came without an error is passed
        // on as a default KorvaError.
        FinishLogin(error.value_or(KorvaError{}));
        KorvaIO::TapToStart(true);
    };
    io_.SendMessageP(
        LoginRequest(),
        [this, showLoading, failed](const MessageResponse& reply) {
            std::string fault;
            auto profile = KorvaFromJson<ProfileModel>(reply.Body, &fault);
            if (!profile) {
                engine::LogWarning("Backend: the login reply cannot be read: " + fault);
                // The code Success lands in the default case of OnLoginError, so the login fails
                // and is logged but shows no warning of its own.
                return failed(KorvaError::Of(KorvaErrorCode::Success, "unreadable login reply"));
            }
            OnLogin(*profile);
            DoLoginAction(*profile);
            io_.OnLoginSuccess.Emit();
            if (showLoading) KorvaIO::CloseLoading();
            logining_ = false;
            FinishLogin(std::nullopt);
        },
        failed);
}

void KorvaLogin::FinishLogin(const std::optional<KorvaError>& error) {
    // Moved out before anything is called, so a handler that logs in again adds to a fresh
    // waiters_ and does not disturb the loop below.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    io_.OnLoginResult.Emit(error);
    for (auto& w : waiters)
        if (w) w(error);
}

void KorvaLogin::OnLogin(const ProfileModel& profile) {
    state_ = ELoginState::LOGINED;
    Context::SetCurrentUserPlayfabProfile(std::make_shared<ProfileModel>(profile));
    DataManager::FbName = profile.DisplayName.value_or("");
    DataManager::AvatarLink = profile.AvatarUrl.value_or("");
    DataManager::FacebookID = profile.FacebookId.value_or("");
    // Only a profile not linked to Facebook (an empty id; an absent one does not count).
    if (profile.FacebookId && profile.FacebookId->empty()) {
        UserProfile* user = UserProfile::Peek();
        // The server's name passes the same rules as a typed one, else the local name stays.
        const std::string name = RemoteText::CleanName(profile.DisplayName.value_or("")).value_or("");
        // Compared first, so ChangeName does not run at every login that brings the same name.
        if (user && user->Other && !name.empty() && user->Other->Nickname != name) {
            user->Other->Nickname = name;
            if (UserDataLinks::ChangeName) UserDataLinks::ChangeName();
        }
    }
    engine::Log("Backend: logged in as " + profile.KorvaId.value_or("?"));
    KorvaObservable::KorvaLoginObservable().Emit(profile);
}

void KorvaLogin::DoLoginAction(const ProfileModel& profile) {
    // The first readable login reply of this install. If the account already existed, the data
    // side's queue is cleared before the server's data is looked at.
    if (NerverConnectToServer()) {
        if (!profile.NewlyCreated)
            io_.ClearDataSideQueue("DoLoginAction_NerverConnectToServer_!NewlyCreated");
        engine::Prefs& plain = engine::Prefs::Plain();
        plain.SetInt(kFirstConnectKey, 1);
        plain.Flush();
    }
    // One of three outcomes: a filled object goes to the data side as server data, UploadAll asks
    // for a full upload, and otherwise uploading is simply allowed. Null, an array or {} counts as
    // no data.
    if (profile.Data.is_object() && !profile.Data.empty()) {
        if (!io_.dataSide_)
            return engine::LogWarning("Backend: server data arrived but no data layer is registered");
        KorvaSession session;
        io_.dataSide_->ReplaceWithServerData(
            session, "DoLoginAction profile.Data.Count > 0",
            KorvaIO::ToServerData(profile.Data, profile.AllKey, profile.ProtectedKey, profile.DataVersion),
            "DoLoginAction", false);
        return;
    }
    KorvaIO::CloseLoading();
    if (profile.UploadAll) {
        io_.ClearDataSideQueue("DoLoginAction UploadAll");
        io_.UploadAllData(profile.AllKey.value_or(std::vector<std::string>{}),
                          profile.ProtectedKey.value_or(std::vector<std::string>{}), "LoginAction");
    } else {
        io_.AllowUpload(true, "HandlePrivateData_(Data != null && Data.Count > 0)==false");
    }
    KorvaIO::TapToStart(true);
}

void KorvaLogin::OnLoginError(const std::optional<KorvaError>& error, bool showLoading) {
    // The starting point for every failure; the ban case below overrides it.
    state_ = ELoginState::LOGOUT;
    if (error) {
        engine::LogWarning("Backend: login failed: " + error->ToString());
        switch (error->Error) {
            case KorvaErrorCode::AccountBanned:
                state_ = ELoginState::BANNED;
                // The wipe takes kFirstConnectKey with it, so a later login request counts as a
                // first connect again.
                if (error->ClearData) {
                    engine::Prefs& plain = engine::Prefs::Plain();
                    plain.DeleteAll();
                    plain.Flush();
                }
                lastBanned_ = error;
                if (showLoading) KorvaIO::ShowWarning(error->ErrorMessage);
                break;
            case KorvaErrorCode::MultiDeviceOnline:
                // Unlike the warnings, this popup does not depend on showLoading: a silent login
                // queues it too.
                multiDevice_ = true;
                OnMultipleDevice();
                break;
            case KorvaErrorCode::CheckInternet:
                if (showLoading)
                    KorvaIO::ShowWarning(KorvaIO::NoInternetText(GrivelErrorCodes::KorvaIO_OnLoginError));
                break;
            case KorvaErrorCode::UpdateRequire:
                if (showLoading)
                    KorvaIO::ShowWarning(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::UpdateRequire)));
                break;
            case KorvaErrorCode::ServerDown:
                if (showLoading)
                    KorvaIO::ShowWarning(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::ServerDown)));
                break;
            default:
                break;
        }
    }
    if (showLoading) KorvaIO::CloseLoading();
}

void KorvaLogin::OnMultipleDevice() {
    if (!UserDataLinks::QueuePopup) return;
    UserDataLinks::QueuePopup([] {
        // Tested when the queued popup runs, since the hook may have changed after queueing.
        if (UserDataLinks::ShowConfirm)
            UserDataLinks::ShowConfirm(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::QuitTit)),
                                       UserDataLinks::Text(EnumName(KEY_LOCALIZATION::MultiDevice)),
                                       &Context::ExitGame);
    });
}
