/*
 * Runs the game's end of the backend connection: it chooses an endpoint, drives a transport,
 * matches replies to requests, and applies pushes and account links to the profile and the saved
 * data. A request passes from SendMessage through SendMessageP to SendMsg, which files its
 * handlers in pending_ until a reply, a timeout or a lost connection takes them out. Timeouts and
 * retries share timers_, which advances only while Tick is scheduled. Links pause the change
 * uploads and must reopen them when they end, and uploadRun_ marks the connection that a full
 * upload belongs to.
 */
#include "game/online/KorvaIO.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>

#include "engine/net/SecureRandom.h"
#include "engine/net/SocketIoEndpoint.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/GameCenter.h"
#include "engine/platform/GoogleSignIn.h"
#include "engine/platform/Log.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "game/config/Config.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/RemoteText.h"
#include "game/data/DataManager.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/online/GrivelErrorCodes.h"
#include "game/online/KorvaObservable.h"
#include "game/online/KorvaPlayerRequests.h"
#include "game/online/KorvaRemoteConfig.h"
#include "game/online/KorvaServices.h"
#include "game/online/KorvaSession.h"
#include "game/online/KorvaSocketTransport.h"

using nlohmann::json;

// The handlers of one request that waits for its reply, filed in pending_ under the request's
// number. The reply, the timer, a failed sending and FailPending each take the entry out before
// running a handler, so a request cannot be finished twice.
struct KorvaIO::Pending {
    SuccessHandler onSuccess;
    ErrorHandler onError;
    std::function<void()> onTimeout;
    std::uint64_t timer = 0;
};

namespace {

constexpr const char* kSettingsAsset = "online/KorvaServer.json";
constexpr std::size_t kLogCut = 200;
constexpr double kRetryMax = 30.0;

#ifdef NDEBUG
// Follows NDEBUG. When true, the stored server choice is ignored and an unencrypted endpoint is
// accepted only on loopback.
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif

}  // namespace

void KorvaIO::TapToStart(bool on) {
    if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveTapToStart.Raise(on);
}

// A string is taken as it is, without quotes; other values are dumped as JSON. Invalid UTF-8 is
// replaced there, because the default dump would throw on it, and a log line must not break the
// handling of a message.
std::string KorvaIO::Cut(const json& value) {
    std::string raw = value.is_string() ? value.get<std::string>()
                                        : value.dump(-1, ' ', false, json::error_handler_t::replace);
    return engine::Logger::Cut(raw, kLogCut);
}

namespace {
// Bad pushes share one key, so a flood of them counts against a single log limit.
void BadPush(const std::string& line) {
    engine::LogLimited(engine::LogLevel::Error, "backend-bad-push", line);
}
}  // namespace

// The localized text followed by the error suffix: for function 61 on an offline device it ends in
// " 61&2&0".
std::string KorvaIO::NoInternetText(int function) {
    return UserDataLinks::Text(EnumName(KEY_LOCALIZATION::AdsNoInternet)) +
           GrivelErrorCodes::GetErrorCode(function, GrivelErrorCodes::KorvaIO_NoInternet);
}

void KorvaIO::ShowWarning(const std::string& text) {
    if (UserDataLinks::ShowConfirm)
        UserDataLinks::ShowConfirm(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::WarningTit)), text,
                                   nullptr);
}

// Seconds to wait before the next try, doubling from 1: attempts 0 to 4 give 1, 2, 4, 8 and 16,
// and from attempt 5 on the cap of 30 holds. The inner limit of 8 keeps the power small however
// long the failures go on.
double KorvaIO::Backoff(int attempt) {
    return std::min(kRetryMax, std::pow(2.0, std::min(attempt, 8)));
}

// Reads and parses the asset on each call. A missing asset gives nothing without a log line here,
// while one that is not an object is logged.
std::optional<json> KorvaIO::Settings() {
    auto text = engine::Resources::LoadText(kSettingsAsset);
    if (!text) return std::nullopt;
    json j = json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::LogError(fmt::format("{} is not a JSON object", kSettingsAsset));
        return std::nullopt;
    }
    return j;
}

// Brings the parts of a link response or a data push into one form: Data that is not an object,
// null included, becomes an empty object, and absent key lists become empty ones.
ServerData KorvaIO::ToServerData(const json& data, const KorvaTextList& allKey,
                                 const KorvaTextList& protectedKey, int dataVersion) {
    ServerData sd;
    sd.Data = data.is_object() ? data : json::object();
    sd.AllKey = allKey.value_or(std::vector<std::string>{});
    sd.ProtectedKey = protectedKey.value_or(std::vector<std::string>{});
    sd.DataVersion = dataVersion;
    return sd;
}

KorvaIO::KorvaIO() {
    KorvaPlayerRequests::Register();
    // A Facebook login event from the manager is what starts the link; LinkFacebook then checks
    // for itself that a token is there.
    fbManager.LoginObservable([this](const LoginEvent&) { LinkFacebook(); }, {}, true);
}
KorvaIO::~KorvaIO() {
    // The transport is shared and may live on, while its handler points to this object, so the
    // handler is removed first.
    if (transport_) transport_->SetEventHandler({});
}

// ---- start-up and endpoints ----------------------------------------------------

void KorvaIO::Init() {
    // Can run again on a new start: the login state goes back to LOGOUT and the queue is read
    // afresh, but the scene hook is connected once and an existing transport is kept.
    login_.SetState(ELoginState::LOGOUT);
    queue_.Unload();
    if (!sceneHook_)
        sceneHook_ = static_cast<int>(engine::SceneManager::sceneLoaded().Connect([this](engine::Scene) {
            if (login_.MultiDevice()) login_.OnMultipleDevice();
        }));
    if (transport_) return;
    int index = engine::Prefs::Protected().GetInt(kServerIndexKey, 0);
    // Only a stored 1 selects the test server; a missing or other value means the published one.
    std::string url = EndpointFor(index == 1 ? Server::Test : Server::Publish);
    if (IsPlaceholder(url)) {
        // No backend is set up for this build: offline at once, so the start waits on no network.
        engine::Log("Backend: no server is configured; the game runs offline");
        TapToStart(true);
        return;
    }
    if (url.empty() || !Connect(url)) {
        engine::LogWarning("The backend is not reachable from this build; the game runs offline");
        TapToStart(true);
    }
}

std::string KorvaIO::EndpointFor(Server server) {
    // The override wins over the settings asset and the build kind. Connect still checks it with
    // EndpointAllowed.
    if (!serverOverride_.empty()) return serverOverride_;
    if (kReleaseBuild) server = Server::Publish;
    auto settings = Settings();
    if (!settings) return {};
    const char* name = server == Server::Test ? "Test" : "Publish";
    auto it = settings->find(name);
    if (it == settings->end() || !it->is_object()) {
        engine::LogError(fmt::format("{}: no endpoint \"{}\"", kSettingsAsset, name));
        return {};
    }
    const json& e = *it;
    auto text = [&](const char* key, const char* dflt) {
        auto v = e.find(key);
        // A missing member or one that is not a string takes the default.
        return v != e.end() && v->is_string() ? v->get<std::string>() : std::string(dflt);
    };
    long long port = 1945;
    if (auto p = e.find("port"); p != e.end()) {
        // A whole number of 1 to 65535, nothing the JSON reader would round or wrap.
        bool whole = p->is_number_integer() ||
                     (p->is_number_float() && std::trunc(p->get<double>()) == p->get<double>());
        // The range is checked on the double, before the cast, so a huge number cannot wrap into a
        // valid port. 443 and 443.0 pass, while 443.5, 70000 and the string "443" are refused.
        double value = p->is_number() ? p->get<double>() : 0.0;
        if (!whole || value < 1 || value > 65535) {
            engine::LogError(fmt::format("{}: {}.port: {} is not a port number (1 to 65535)", kSettingsAsset,
                                         name, Cut(*p)));
            return {};
        }
        port = static_cast<long long>(value);
    }
    return fmt::format("{}://{}:{}{}", text("scheme", "wss"), text("host", ""), port,
                       text("path", "/socket.io/"));
}

// Recognises the reserved .example domain, which never resolves to a real server. "example" and
// "play.example" match; "myexample" does not, because the dot belongs to the compared ending. A
// URL that cannot be parsed is no placeholder, so Init reports it through Connect instead.
bool KorvaIO::IsPlaceholder(const std::string& url) {
    auto ep = engine::net::SocketIoEndpoint::Parse(url);
    if (!ep) return false;
    constexpr std::string_view kReserved = ".example";
    const std::string& host = ep->host;
    return host == kReserved.substr(1) ||
           (host.size() > kReserved.size() &&
            host.compare(host.size() - kReserved.size(), kReserved.size(), kReserved) == 0);
}

// The address must parse, and a release build also asks for encryption unless the host is this
// machine. The reason goes to why, which may be null.
bool KorvaIO::EndpointAllowed(const std::string& url, bool releaseBuild, std::string* why) {
    std::string error;
    auto ep = engine::net::SocketIoEndpoint::Parse(url, &error);
    if (!ep) {
        if (why) *why = error;
        return false;
    }
    if (releaseBuild && !ep->secure && !ep->IsLoopback()) {
        if (why) *why = "an unencrypted ws:// endpoint is only allowed to this machine; use wss://";
        return false;
    }
    return true;
}

bool KorvaIO::CheckServerFlag(const std::string& url, std::string* why) {
    return EndpointAllowed(url, kReleaseBuild, why);
}

// Switches the stored index between 0 and 1, or to 0 in a release build. The present connection is
// untouched; Init reads the index when it has no transport yet.
void KorvaIO::ChangeServer() {
    engine::Prefs& prefs = engine::Prefs::Protected();
    int next = prefs.GetInt(kServerIndexKey, 0) == 0 ? 1 : 0;
    if (kReleaseBuild) next = 0;
    prefs.SetInt(kServerIndexKey, next);
    prefs.Flush();
}

// True means that connecting has begun, not that it succeeded; the outcome arrives later through
// OnServerEvent.
bool KorvaIO::Connect(const std::string& url) {
    std::string why;
    if (!EndpointAllowed(url, kReleaseBuild, &why)) {
        engine::LogError(fmt::format("Backend endpoint '{}' refused: {}", url, why));
        return false;
    }
    // EndpointAllowed has already parsed the same URL, so the result can be used without another
    // check.
    auto ep = engine::net::SocketIoEndpoint::Parse(url);
    engine::net::SocketIoOptions options;
    options.connectTimeout = 15.0;
    if (const char* ca = std::getenv("MS_BACKEND_CA_FILE"); ca && *ca) options.caFile = ca;
    auto transport = std::make_shared<KorvaSocketTransport>(*ep, options);
    // The transport gets its event handler here, before Open, so that no early event is missed.
    UseTransport(transport);
    engine::Log("Backend: connecting to " + ep->Url());
    transport->Open();
    return true;
}

void KorvaIO::Disconnect() {
    if (!transport_) return;
    // The old transport loses its handler first and can no longer report the disconnection, so
    // OnDisconnect is called by hand.
    UseTransport(nullptr);
    OnDisconnect();
}

void KorvaIO::Reset() {
    Disconnect();
    // Called again because Disconnect returns early without a transport, and requests made while
    // offline can still be waiting in pending_.
    UseTransport(nullptr);
    connectState_ = ConnectState::INITIAL;
    login_.Reset();
    queue_.Reset();
    reopenGame_ = false;
    // A retry of a full upload that compares its saved number after this sees a difference and
    // stops.
    ++uploadRun_;
    timers_ = KorvaTimers{};
    tickPost_.Reset();
}

// Replaces the connection, with nullptr for none. Requests still waiting belong to the old one:
// their timers are cancelled and their handlers are dropped without running. The old transport is
// silenced first, so a late event from it cannot be taken for one of the new connection.
void KorvaIO::UseTransport(std::shared_ptr<KorvaTransport> transport) {
    if (transport_) transport_->SetEventHandler({});
    transport_ = std::move(transport);
    for (auto& [id, p] : pending_) timers_.Cancel(p->timer);
    pending_.clear();
    connectState_ = ConnectState::INITIAL;
    connectErrors_ = 0;
    if (transport_)
        transport_->SetEventHandler(
            [this](const std::string& event, const json& argument) { OnServerEvent(event, argument); });
}

bool KorvaIO::IsLogined() {
    // Static, so it asks the shared instance; the queue uses it the same way.
    return Instance().login_.State() == ELoginState::LOGINED;
}

bool KorvaIO::IntenetAvaiable() {
    return engine::DeviceInfo::Reachability() != engine::NetworkReachability::NotReachable;
}

json KorvaIO::Envelope(const MessageRequest& request) {
    return {{"Name", request.Name()}, {"Log", false}, {"Body", request.ToJson()}};
}

// ---- connection events -----------------------------------------------------------

void KorvaIO::OnServerEvent(const std::string& event, const json& argument) {
    if (event == "connect") {
        OnConnect();
    } else if (event == "disconnect") {
        engine::LogLimited(engine::LogLevel::Info, "backend-disconnected",
                           "Backend: disconnected (" + Cut(argument) + ")");
        OnDisconnect();
    } else if (event == "reconnecting") {
        connectState_ = ConnectState::ACTION_RESCONNECTING;
    } else if (event == "error" || event == "connect_error" || event == "connect_timeout") {
        // Reconnection goes on by itself; say so now and then, not on every attempt.
        if (connectErrors_++ % 20 == 0) engine::Log("Backend: cannot connect (" + Cut(argument) + ")");
        // Lets the player start offline instead of waiting for a server that does not answer.
        TapToStart(true);
    } else if (event == "msgAsync") {
        HandlePush(argument);
    } else {
        engine::LogLimited(engine::LogLevel::Warning, "backend-unknown-event",
                           "Backend: unknown server event " + Cut(event));
    }
}

void KorvaIO::OnConnect() {
    connectState_ = ConnectState::ACTION_CONNECTED;
    connectErrors_ = 0;
    engine::Log("Backend: connected");
    // The login part hears of the connection before the subscribers of ConnectSubject do.
    login_.OnConnect();
    ConnectSubject.Emit();
}

void KorvaIO::OnDisconnect() {
    connectState_ = ConnectState::ACTION_DISCONNECTED;
    // Raised before FailPending, because that runs the error handler of a waiting full upload,
    // which would otherwise plan a retry for a connection that is gone.
    ++uploadRun_;
    KorvaError lost = KorvaError::Of(KorvaErrorCode::CheckInternet,
                                     NoInternetText(GrivelErrorCodes::ButtonTeamFunctionInMainHome));
    login_.OnDisconnect(lost);
    FailPending(lost);
    // Comes last on purpose: the error handler of an account link, run by FailPending, opens the
    // uploads again, and they must end up closed while disconnected.
    AllowUpload(false, "OnDisconnect");
}

void KorvaIO::FailPending(const KorvaError& error) {
    // The table is moved out first, because an error handler may send again. Such a new request
    // lands in the emptied pending_ and is not failed by this loop.
    auto all = std::move(pending_);
    pending_.clear();
    for (auto& [id, p] : all) {
        timers_.Cancel(p->timer);
        if (p->onError) p->onError(error);
    }
}

// ---- senders ---------------------------------------------------------------------

void KorvaIO::SendMsg(const json& envelope, SuccessHandler onSuccess, ErrorHandler onError, double timeout,
                      std::function<void()> onTimeout) {
    // The shared path of requests that expect a reply. The timer and the reply know the request
    // only by its number and look it up again, so whichever comes second finds nothing and
    // returns.
    std::uint64_t id = ++lastId_;
    auto pending = std::make_unique<Pending>();
    pending->onSuccess = std::move(onSuccess);
    pending->onError = std::move(onError);
    pending->onTimeout = std::move(onTimeout);
    // A timeout of 0 or less falls back to kReplyTimeout. When time runs out onTimeout runs in
    // place of onError; without it onError gets CheckInternet.
    pending->timer = timers_.After(timeout > 0 ? timeout : kReplyTimeout, [this, id, envelope] {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        auto p = std::move(it->second);
        pending_.erase(it);
        engine::LogLimited(engine::LogLevel::Warning, "backend-no-reply",
                           fmt::format("Backend: no reply to {} in time", envelope.value("Name", "?")));
        if (p->onTimeout)
            p->onTimeout();
        else if (p->onError)
            p->onError(KorvaError::Of(KorvaErrorCode::CheckInternet, "the backend did not answer in time"));
    });
    // Filed before the transport is asked to send, so that even an immediate reply finds its
    // entry.
    pending_.emplace(id, std::move(pending));
    Schedule();
    auto ack = [this, id](const json& reply) {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;  // already timed out or failed
        auto p = std::move(it->second);
        // Taken out before a handler runs, since the handler may send further requests and change
        // the table.
        pending_.erase(it);
        timers_.Cancel(p->timer);
        json frame = reply;
        // A reply may arrive as JSON text inside a string. Parsing without exceptions turns broken
        // text into a discarded value, which is then handled as a bad reply.
        if (frame.is_string()) frame = json::parse(frame.get<std::string>(), nullptr, false);
        auto response = MessageResponse::FromJson(frame);
        if (!response) {
            engine::LogLimited(engine::LogLevel::Warning, "backend-bad-reply",
                               "Backend: a reply that is not an object was dropped: " + Cut(reply));
            if (p->onError) p->onError(KorvaError{});
        } else if (response->IsSuccess()) {
            if (p->onSuccess) p->onSuccess(*response);
        } else if (p->onError) {
            p->onError(response->Error);
        }
    };
    try {
        // Thrown so that a missing transport takes the same route as a failed Emit: the caller
        // gets CheckInternet before SendMsg returns.
        if (!transport_) throw std::runtime_error("no connection");
        transport_->Emit("msg", envelope, std::move(ack));
    } catch (const std::exception& e) {
        engine::LogWarning(
            fmt::format("Backend: sending {} failed: {}", envelope.value("Name", "?"), e.what()));
        auto it = pending_.find(id);
        // The entry can be gone already if the request ended before the exception came.
        if (it == pending_.end()) return;
        auto p = std::move(it->second);
        pending_.erase(it);
        timers_.Cancel(p->timer);
        if (p->onError) p->onError(KorvaError::Of(KorvaErrorCode::CheckInternet, e.what()));
    }
}

// Needs a network but no login. When the device is offline onError runs before this returns, so
// callers must be ready for their handler inside the call.
void KorvaIO::SendMessageP(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                           double timeout, std::function<void()> onTimeout) {
    if (!IntenetAvaiable()) {
        if (onError)
            onError(KorvaError::Of(KorvaErrorCode::CheckInternet,
                                   UserDataLinks::Text(EnumName(KEY_LOCALIZATION::AdsNoInternet))));
        return;
    }
    SendMsg(Envelope(request), std::move(onSuccess), std::move(onError), timeout, std::move(onTimeout));
}

// The way in for requests that need a login. Without one onError gets NotLogin at once and nothing
// is sent.
void KorvaIO::SendMessage(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                          float timeout, std::function<void()> onTimeout) {
    if (!IsLogined()) {
        if (onError) onError(KorvaError::Of(KorvaErrorCode::NotLogin));
        return;
    }
    if (timeout > 0)
        SendMessageP(request, std::move(onSuccess), std::move(onError), timeout, std::move(onTimeout));
    else
        SendMessageP(request, std::move(onSuccess), std::move(onError));
}

void KorvaIO::SendMessageT(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                           float timeout, std::function<void()> onTimeout) {
    SendMessage(request, std::move(onSuccess), std::move(onError), timeout, std::move(onTimeout));
}

void KorvaIO::SendMessageAsync(const MessageRequest& request) {
    // Sends without a reply: no entry in pending_, no timer, and a failure reaches only the log.
    // Logged out or unconnected, the request is dropped.
    if (!IsLogined() || !transport_) return;
    try {
        transport_->Emit("msgAsync", Envelope(request), nullptr);
    } catch (const std::exception& e) {
        engine::LogWarning(fmt::format("Backend: sending {} failed: {}", request.Name(), e.what()));
    }
}

void KorvaIO::LogClient(const std::string& reason, const std::string& action, const std::string& note) {
    // The remote switch counts as on while it has no value. The report is lost when logged out,
    // and a failed one is only logged.
    if (!KorvaRemoteConfig::PlayfabBoolConfig("log_client_data_handle", true) || !IsLogined()) return;
    LogDongbo request;
    request.Reason = reason;
    request.Action = action;
    request.Note = note;
    SendMessage(
        request, [](const MessageResponse&) {},
        [action](const std::optional<KorvaError>& e) {
            engine::Log(fmt::format("LogClient {} failed: {}", action, e ? e->ToString() : "no error"));
        });
}

void KorvaIO::ShowLoading(double seconds) {
    if (UserDataLinks::ShowLoadingPopup) UserDataLinks::ShowLoadingPopup(static_cast<int>(seconds));
}

void KorvaIO::CloseLoading() {
    if (UserDataLinks::CloseLoadingPopup) UserDataLinks::CloseLoadingPopup();
}

// Must be called after adding a timer, as SendMsg, SendUpload and the queue do; otherwise an idle
// client would never run it. Tick then keeps itself going while timers remain and stops when the
// list is empty.
void KorvaIO::Schedule() {
    tickPost_.Post([this] { Tick(); });
}

void KorvaIO::Tick() {
    timers_.Tick();
    if (!timers_.Empty()) Schedule();
}

// ---- full upload -----------------------------------------------------------------

void KorvaIO::UploadAllData(const std::vector<std::string>& allKey,
                            const std::vector<std::string>& protectedKey, const std::string& location) {
    // Starts the count of attempts at 0, so the first retry comes after 1 second.
    SendUpload(allKey, protectedKey, location, 0);
}

void KorvaIO::SendUpload(const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey,
                         const std::string& location, int attempt) {
    if (!dataSide_) return engine::LogWarning("Backend: full upload asked but no data layer is registered");
    // Remembers the connection this upload was made for; OnDisconnect and Reset raise uploadRun_
    // and so end its retries.
    std::uint64_t run = uploadRun_;
    DeviceDataRequest request;
    // Collected anew on each attempt, so a retry carries the data and change number of that
    // moment, not those of the first try.
    request.Data = dataSide_->AllDeviceData(allKey, protectedKey);
    CloseLoading();
    dataSide_->SetReasonUpdateData(location);
    request.DataVersion = dataSide_->DataChangeCount();
    // The change uploads open only once the backend has accepted the full copy, which keeps single
    // changes from arriving before it.
    SendMessage(
        request, [this](const MessageResponse&) { AllowUpload(true, "DeviceDataUpload"); },
        [this, allKey, protectedKey, location, attempt, run](const std::optional<KorvaError>& e) {
            engine::LogWarning(
                fmt::format("Full upload ({}) failed: {}", location, e ? e->ToString() : "no error"));
            // Retried while this connection lasts; a new login decides again.
            if (run != uploadRun_) return;
            timers_.After(Backoff(attempt), [this, allKey, protectedKey, location, attempt, run] {
                // Checked again after the wait, because the connection or the login may have ended
                // meanwhile.
                if (run == uploadRun_ && IsLogined()) SendUpload(allKey, protectedKey, location, attempt + 1);
            });
            Schedule();
        });
}

void KorvaIO::ClearDataSideQueue(const std::string& location) {
    if (dataSide_) dataSide_->ClearPrivateQueue(location);
}

void KorvaIO::AllowUpload(bool allow, const std::string& location) {
    if (dataSide_) dataSide_->AllowUpload(allow, location);
}

// ---- account links ---------------------------------------------------------------

void KorvaIO::SendLinkRequest(const MessageRequest& request, const std::string& pauseLocation,
                              const std::string& errorLocation, KEY_LOCALIZATION alreadyLinkedText,
                              std::function<void()> onLinked, std::function<void()> onFailed) {
    // Closed so that no local change is uploaded while the account may be switched. The error
    // handler reopens the uploads itself; on success OnLinkFacebookSuccess decides when.
    AllowUpload(false, pauseLocation);
    SendMessage<LinkResponse>(
        request, 30.0f, true,
        [this, onLinked](const LinkResponse& link) {
            // Runs before the response is applied to the profile and the store.
            if (onLinked) onLinked();
            OnLinkFacebookSuccess(link);
        },
        [this, errorLocation, alreadyLinkedText, onFailed](const KorvaError& e) {
            engine::LogWarning("Backend: the account link failed: " + e.ToString());
            switch (e.Error) {
                case KorvaErrorCode::AccountBanned:
                    // A ban and a login on several devices are passed to the login part, and an
                    // account that is already linked gets its own dialog. Other errors show none
                    // here.
                    login_.OnLoginError(e, true);
                    break;
                case KorvaErrorCode::MultiDeviceOnline:
                    login_.SetMultiDevice();
                    login_.OnMultipleDevice();
                    break;
                case KorvaErrorCode::FACEBOOK_ALREADY_LINK:
                    if (UserDataLinks::ShowConfirm)
                        UserDataLinks::ShowConfirm(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::ErrorTit)),
                                                   UserDataLinks::Text(EnumName(alreadyLinkedText)), nullptr);
                    break;
                default:
                    break;
            }
            // Shared by the error cases above: the sign-in is undone by the caller's handler, the
            // loading popup closes and the uploads open again.
            if (onFailed) onFailed();
            CloseLoading();
            AllowUpload(true, errorLocation);
        });
}

int KorvaIO::DataVersion() const {
    // Without a data layer the version sent is 0.
    return dataSide_ ? dataSide_->DataChangeCount() : 0;
}

void KorvaIO::ShowError(KEY_LOCALIZATION text) {
    if (UserDataLinks::ShowConfirm)
        UserDataLinks::ShowConfirm(UserDataLinks::Text(EnumName(KEY_LOCALIZATION::ErrorTit)),
                                   UserDataLinks::Text(EnumName(text)), nullptr);
}

void KorvaIO::LinkFacebook() {
    auto token = engine::SocialNetwork::CurrentAccessToken();
    // Without a usable token there is nothing to link, and the login sequence is not started.
    if (!token || token->TokenString.empty()) return;
    KorvaServices::LoginSequence(true, [this](const std::optional<KorvaError>& failed) {
        if (failed) {
            // The link cannot be made, so the local Facebook login is undone too; otherwise the
            // game would look linked while the backend knows nothing of it.
            DataManager::FacebookID.clear();
            fbManager.Logout();
            CloseLoading();
            AllowUpload(true, "KorvaServices_LoginSequence_Error");
            return;
        }
        // The token of the login being linked, read again: it may have been renewed meanwhile.
        auto current = engine::SocialNetwork::CurrentAccessToken();
        if (!current || current->TokenString.empty()) return;
        FBLinkRequest request;
        request.AccessToken = current->TokenString;
        request.DeviceId = engine::DeviceInfo::UniqueIdentifier();
        struct utsname u {};
        // The struct starts zeroed and is read only when uname reports success with 0; after a
        // failure DeviceModel is left untouched.
        if (uname(&u) == 0) request.DeviceModel = std::string(u.machine);
        request.Platform = 0;
        request.DataVersion = DataVersion();
        SendLinkRequest(
            request, "KorvaServices_LoginSequence_LinkFBRequest_SuccessCallback",
            "KorvaServices_LoginSequence_LinkFBRequest_Error", KEY_LOCALIZATION::CantLoginFacebook,
            [this] {
                fbManager.OnLoginFBObservable();
                fbManager.GetAvatarLink();
            },
            [this] {
                DataManager::FacebookID.clear();
                fbManager.Logout();
            });
    });
}

void KorvaIO::LoginGoogle() {
    KorvaServices::LoginSequence(true, [this](const std::optional<KorvaError>& failed) {
        if (failed) {
            // A Google login left from before is dropped when the backend login fails.
            engine::GoogleSignIn::SignOut();
            return;
        }
        ShowLoading(15.0);
        engine::GoogleSignIn::SignIn(true, false, [this](const engine::GoogleSignIn::Result& signIn) {
            // A reported success is not enough: the request needs both the user id and the ID
            // token, so a lack of either counts as a failed sign-in.
            if (!signIn.Success || signIn.User.UserId.empty() || signIn.User.IdToken.empty()) {
                engine::Log("Google sign-in failed: " + signIn.Error);
                CloseLoading();
                ShowError(KEY_LOCALIZATION::LoginFail);
                return;
            }
            GoogleLoginRequest request;
            request.GoogleId = signIn.User.UserId;
            request.DisplayName = signIn.User.DisplayName;
            request.AvatarUrl = signIn.User.PhotoUrl;
            request.DataVersion = DataVersion();
            request.IdToken = signIn.User.IdToken;
            // Nothing extra is needed on success, so that handler is empty, which SendLinkRequest
            // allows. A refused link signs Google out again.
            SendLinkRequest(request, "GoogleLoginRequest",
                            "KorvaServices_LoginSequence_LinkGoogleRequest_Error",
                            KEY_LOCALIZATION::CantLoginGoogle, {}, [] { engine::GoogleSignIn::SignOut(); });
        });
    });
}

void KorvaIO::LoginGameCenter() {
    // Set by a failed authentication below. From then on the player is asked to reopen the game
    // instead of starting another try; Reset clears it.
    if (reopenGame_) {
        ShowError(KEY_LOCALIZATION::ReOpenGame);
        return;
    }
    KorvaServices::LoginSequence(true, [this](const std::optional<KorvaError>&) {
        // A player already signed in to Game Center goes straight to the link, with no loading
        // popup or second authentication.
        if (engine::GameCenter::IsAuthenticated()) {
            SendGameCenterLink();
            return;
        }
        ShowLoading(15.0);
        engine::GameCenter::Authenticate([this](bool success, const std::string& error) {
            // The request carries both the player id and the alias, so an empty one is treated
            // like a failure.
            if (!success || engine::GameCenter::PlayerId().empty() || engine::GameCenter::Alias().empty()) {
                engine::Log("Game Center authentication failed: " + error);
                reopenGame_ = true;
                CloseLoading();
                ShowError(KEY_LOCALIZATION::LoginFail);
                return;
            }
            SendGameCenterLink();
        });
    });
}

void KorvaIO::SendGameCenterLink() {
    GameCenterLoginRequest request;
    request.GameCenterId = engine::GameCenter::PlayerId();
    request.DisplayName = engine::GameCenter::Alias();
    request.DataVersion = DataVersion();
    std::string bundle;
    if (auto settings = Settings();
        settings && settings->contains("package") && (*settings)["package"].is_string())
        bundle = (*settings)["package"].get<std::string>();
    // Game Center signs the player id, bundle id, timestamp and salt together. The request must
    // therefore carry the same bundle string and the values of this one identity, or the signature
    // cannot be verified.
    const engine::GameCenter::Identity identity = engine::GameCenter::GenerateIdentity(bundle);
    request.BundleId = bundle;
    request.IdentitySignature = identity.Signature;
    request.IdentitySalt = identity.Salt;
    request.IdentityTimestamp = identity.Timestamp;
    SendLinkRequest(request, "GameCenterLoginRequest", "KorvaServices_LoginSequence_LinkGameCenter_Error",
                    KEY_LOCALIZATION::CantLoginGamecenter);
}

// Applies an accepted link of Facebook, Google or Game Center alike, since all three go through
// SendLinkRequest. The profile is updated first, then one of three ways is taken: server data
// replaces the local store, the uploads simply reopen, or the whole device is uploaded.
void KorvaIO::OnLinkFacebookSuccess(const LinkResponse& link) {
    // Queued changes from before the link must not be uploaded into the account that the device
    // now joins.
    if (link.LinkType == LinkFBType::LinkNewDevice)
        ClearDataSideQueue("KorvaServices_LoginSequence_LinkFBRequest_SuccessCallback");
    // A copy is filled and then set as a whole, so holders of the old profile object do not see it
    // change halfway.
    auto profile = std::make_shared<ProfileModel>(*Context::CurrentUserPlayfabProfile());
    profile->KorvaId = link.KorvaId;
    profile->DisplayName = link.DisplayName;
    profile->FacebookId = link.FacebookId;
    profile->GoogleId = link.GoogleId;
    profile->GameCenterId = link.GameCenterId;
    Context::SetCurrentUserPlayfabProfile(profile);
    // These plain strings cannot express a missing value, so an absent one becomes empty and also
    // clears what an earlier account left.
    DataManager::FbName = link.DisplayName.value_or("");
    DataManager::AvatarLink = link.AvatarUrl.value_or("");
    DataManager::FacebookID = link.FacebookId.value_or("");
    // Without a loaded user or its Other part there is no nickname to change, and the link goes
    // on.
    if (UserProfile* user = UserProfile::Peek(); user && user->Other) {
        // The account's name passes the rules of a typed one, else the local name stays.
        user->Other->Nickname =
            RemoteText::CleanName(link.DisplayName.value_or("")).value_or(user->Other->Nickname);
        user->Other->Save(true);
        if (UserDataLinks::ChangeName) UserDataLinks::ChangeName();
    }
    if (link.Data.is_object()) {
        // The start is held back while the local store is being overwritten.
        TapToStart(false);
        if (!dataSide_) return;
        dataSide_->SetReasonUpdateData("LinkFacebook-FB");
        KorvaSession session;
        dataSide_->ReplaceWithServerData(
            session, "OnLinkFacebookSuccess",
            ToServerData(link.Data, link.AllKey, link.ProtectedKey, link.DataVersion),
            "OnLinkFacebookSuccess", false);
        return;
    }
    CloseLoading();
    if (!link.UploadAll) {
        // The backend has sent no data and asks for none, so the device keeps its own and single
        // changes may flow again.
        AllowUpload(true, "OnLinkFacebookSuccess linkResponse.Data == null");
    } else {
        // The full upload contains the current values, so the queued single changes are no longer
        // needed. The uploads stay closed until SendUpload succeeds.
        ClearDataSideQueue("OnLinkFacebookSuccess UploadAll");
        UploadAllData(link.AllKey.value_or(std::vector<std::string>{}),
                      link.ProtectedKey.value_or(std::vector<std::string>{}), "OnLinkFacebookSuccess");
    }
}

void KorvaIO::SendMessageG(const MessageRequest& request) {
    // The envelope is built now, so a later resend carries the body as it was at this call.
    queue_.Send(Envelope(request));
}

// ---- pushes ------------------------------------------------------------------------

void KorvaIO::HandlePush(const json& argument) {
    json frame = argument;
    // A push may come as an object or as JSON text in a string; text that cannot be parsed ends as
    // a bad push below.
    if (frame.is_string()) frame = json::parse(frame.get<std::string>(), nullptr, false);
    auto push = MessageResponse::FromJson(frame);
    if (!push) {
        BadPush("Error when handler for message: " + Cut(argument));
        return;
    }
    std::string fault;
    if (push->Name == "REMOTECONFIG_RESPONSE") {
        auto config = KorvaFromJson<RemoteConfigResponse>(push->Body, &fault);
        // A body that does not fit its type is reported with the reason from fault and dropped, so
        // the configuration in use stays.
        if (!config) return BadPush("Error when handler for message: " + fault + ": " + Cut(argument));
        KorvaRemoteConfig::OnLoadConfig(config->Data);
    } else if (push->Name == "DATA_CHANGED_RESPONSE") {
        HandleDataChanged(*push);
    } else if (push->Name == "ON_USER_LOGIN") {
        auto login = KorvaFromJson<::OnUserLogin>(push->Body, &fault);
        if (!login) return BadPush("Error when handler for message: " + fault + ": " + Cut(argument));
        KorvaObservable::OnUserLogin().Emit(*login);
    } else {
        // A flood of unknown pushes must not fill the disk with log.
        engine::LogLimited(engine::LogLevel::Info, "backend-unknown-push",
                           "Could not find handler for message: " + Cut(argument));
    }
}

void KorvaIO::HandleDataChanged(const MessageResponse& push) {
    // Holds the start while new data arrives. The two refusals below must release it again before
    // they return.
    TapToStart(false);
    std::string fault;
    auto changed = KorvaFromJson<DataChangedResponse>(push.Body, &fault);
    // Null is let through, and ToServerData later makes it an empty object. Another kind, such as
    // an array, sets fault, so the next check refuses the push although its body was read.
    if (changed && !changed->Data.is_null() && !changed->Data.is_object()) fault = "Data is not an object";
    if (!changed || !fault.empty()) {
        BadPush("Error when handler for message: " + fault + ": " + Cut(push.Body));
        // The splash screen must not wait for data that never comes.
        TapToStart(true);
        return;
    }
    // The store is overwritten only for a logged-in client with a registered data layer; otherwise
    // the push is dropped and the local data stays.
    if (!IsLogined() || !dataSide_) {
        engine::LogWarning("Server data refused: the backend client is not logged in");
        TapToStart(true);
        return;
    }
    KorvaSession session;
    // The last argument marks this as a push, unlike the download after a link, which passes
    // false. Clearing the change queues and restoring them after a failure is left to the data
    // layer.
    dataSide_->ReplaceWithServerData(
        session, "HandlePrivateData",
        ToServerData(changed->Data, changed->AllKey, changed->ProtectedKey, changed->DataVersion),
        "DataChange From Server", true);
}
