#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/time/FramePost.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/SingletonClass.h"
#include "game/online/FBManager.h"
#include "game/online/KorvaDataSide.h"
#include "game/online/KorvaError.h"
#include "game/online/KorvaGuaranteedQueue.h"
#include "game/online/KorvaLogin.h"
#include "game/online/KorvaMessages.h"
#include "game/online/KorvaTimers.h"
#include "game/online/KorvaTransport.h"
#include "game/online/MessageRequest.h"
#include "game/online/MessageResponse.h"
#include "game/online/ProfileModel.h"

// The game's one client of its backend: a socket.io connection (reconnected
// by itself), the device login on every connect (KorvaLogin), the send
// operations with the "msg" envelope {"Name", "Log": false, "Body"} and their
// replies, the guaranteed request queue (KorvaGuaranteedQueue), and the
// server pushes. Every sender reports
// exactly once: success, the backend's error, or a failure when the reply
// does not come within its time-out or the connection drops. The saved data
// is reached only through the KorvaDataSide the data layer registers.
// Main thread only.
class KorvaIO : public SingletonClass<KorvaIO> {
  public:
    enum class Server { Publish = 0, Test = 1 };
    enum class ConnectState {
        INITIAL = 0,
        ACTION_CONNECTED = 1,
        ACTION_DISCONNECTED = 2,
        ACTION_RECONNECTED = 3,
        ACTION_RESCONNECTING = 4
    };
    using ELoginState = KorvaLogin::ELoginState;

    using SuccessHandler = std::function<void(const MessageResponse&)>;
    // The error is absent when a failed reply carried none.
    using ErrorHandler = std::function<void(const std::optional<KorvaError>&)>;
    using LoginHandler = KorvaLogin::LoginHandler;

    // Seconds a reply may take when the caller names no time-out.
    static constexpr double kReplyTimeout = 15.0;
    static constexpr double kConnectWait = KorvaLogin::kConnectWait;
    // Protected store keys.
    static constexpr const char* kServerIndexKey = "SERVER_INDEX";
    static constexpr const char* kQueueKey = KorvaGuaranteedQueue::kQueueKey;
    static constexpr const char* kQueueCountKey = KorvaGuaranteedQueue::kQueueCountKey;
    static constexpr const char* kDeviceSecretKey = KorvaLogin::kDeviceSecretKey;
    // Plain store key.
    static constexpr const char* kFirstConnectKey = KorvaLogin::kFirstConnectKey;

    KorvaIO();
    ~KorvaIO();

    // Start-up: logged out, then connects to the endpoint of "SERVER_INDEX"
    // (or the --server override). A refused endpoint is logged and the game
    // runs offline (tap-to-start comes on).
    void Init();
    // Connects to `url` (ws:// or wss://); false with the reason logged when
    // the address does not read or is not allowed in this build.
    bool Connect(const std::string& url);
    // Closes the connection (the end of a run, tests).
    void Disconnect();
    // Disconnects and forgets the run's state: login, ban, multi-device
    // flag, queue in memory, timers (a new run in tests).
    void Reset();

    // --server URL: the endpoint for this run, in place of the settings.
    static void SetServerOverride(const std::string& url) { serverOverride_ = url; }
    // The address used for a server index: the override, else the settings
    // in assets (online/KorvaServer.json); a release build always takes
    // Publish.
    static std::string EndpointFor(Server server);
    // Plain ws:// is allowed only to this machine in a release build; wss:// always.
    // The endpoint names a host under the reserved ".example" domain: the
    // placeholder of a build without a backend, which never resolves.
    static bool IsPlaceholder(const std::string& url);
    static bool EndpointAllowed(const std::string& url, bool releaseBuild, std::string* why);
    // The --server check of the flag parser: EndpointAllowed for this build.
    static bool CheckServerFlag(const std::string& url, std::string* why);
    // Flips "SERVER_INDEX" between Publish and Test (used from the next
    // start); a release build stays on Publish.
    static void ChangeServer();

    static bool IsLogined();
    static bool IntenetAvaiable();
    ELoginState LoginState() const { return login_.State(); }
    ConnectState connectState() const { return connectState_; }
    bool Logining() const { return login_.Logining(); }
    bool multi_device() const { return login_.MultiDevice(); }
    const std::optional<KorvaError>& last_korvaException() const { return login_.LastBanned(); }

    // The envelope a request travels in.
    static nlohmann::json Envelope(const MessageRequest& request);

    // ---- senders --------------------------------------------------------------

    // Sends an envelope with acknowledgement; no login check.
    void SendMsg(const nlohmann::json& envelope, SuccessHandler onSuccess, ErrorHandler onError,
                 double timeout = kReplyTimeout, std::function<void()> onTimeout = {});
    // Network check, then SendMsg.
    void SendMessageP(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                      double timeout = kReplyTimeout, std::function<void()> onTimeout = {});
    // Logged in, else onError(NotLogin) at once; then SendMessageP. A
    // time-out above 0 replaces the default and calls onTimeout (when given,
    // else onError) when it passes.
    void SendMessage(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                     float timeout = 0.0f, std::function<void()> onTimeout = {});
    // As SendMessage with its own time-out; onTimeout runs when it passes.
    void SendMessageT(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                      float timeout, std::function<void()> onTimeout);
    // Logs in first (joining a login under way), then sends; the reply Body
    // converted to T reaches onValue, any failure (login, backend, a Body
    // that does not read as T, time-out) onError once.
    template <class T>
    void SendMessage(const MessageRequest& request, float timeout, bool showLoading,
                     std::function<void(const T&)> onValue, std::function<void(const KorvaError&)> onError);
    // Without the login step.
    template <class T>
    void SendMessageP(const MessageRequest& request, float timeout, bool showLoading,
                      std::function<void(const T&)> onValue, std::function<void(const KorvaError&)> onError);
    // Fire and forget ("msgAsync"); nothing while not logged in.
    void SendMessageAsync(const MessageRequest& request);
    // Guaranteed send: at once while logged in (queued when refused or
    // unanswered), else into the persisted queue, sent in numeric key order
    // once uploads are allowed.
    void SendMessageG(const MessageRequest& request);
    // Releases or holds the guaranteed queue, and triggers its upload.
    void QueueRequest(bool allowQueue) { queue_.Allow(allowQueue); }
    bool QueueAllowed() const { return queue_.Allowed(); }
    // Key (number) -> envelope of the guaranteed queue.
    const std::map<std::int64_t, nlohmann::json>& GuaranteedQueue() { return queue_.Entries(); }
    // A diagnostic line ("LOG_DONG_BO") while the remote switch
    // "log_client_data_handle" is on; only sent while logged in.
    void LogClient(const std::string& reason, const std::string& action, const std::string& note);

    // ---- login ----------------------------------------------------------------

    // Logs in (or joins the login under way, or reports at once when logged
    // in); done receives the outcome once.
    void SendLoginRequest(bool showLoading, LoginHandler done = {}) {
        login_.SendLoginRequest(showLoading, std::move(done));
    }
    // "FIRST_TIME_CONNECT_SERVER" is absent or 0.
    static bool NerverConnectToServer() { return KorvaLogin::NerverConnectToServer(); }
    // The login request of this device.
    MobileLoginRequest LoginRequest() { return login_.LoginRequest(); }
    // The device secret sent with every login; made once and kept in the
    // protected store.
    static std::string DeviceSecret() { return KorvaLogin::DeviceSecret(); }
    // Full upload of the device's keys; retried with back-off while
    // connected until it succeeds (uploads stay off meanwhile).
    void UploadAllData(const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey,
                       const std::string& location);
    // Account link: pauses uploads, sends the link request (30 s, loading
    // popup) and applies its result; `pauseLocation` names the pause.
    // onLinked runs before the result is applied, onFailed after a failure's handling.
    void SendLinkRequest(const MessageRequest& request, const std::string& pauseLocation,
                         const std::string& errorLocation, KEY_LOCALIZATION alreadyLinkedText,
                         std::function<void()> onLinked = {}, std::function<void()> onFailed = {});
    // Applies a link result (the Facebook, Google and Game Center links).
    void OnLinkFacebookSuccess(const LinkResponse& linkResponse);
    // The social login's manager; every successful login event of it is
    // linked to the player's account (a failed one does not stop later links).
    FBManager fbManager;
    // The Google and Game Center links: signed in first, then linked with
    // the sign-in's id token or identity signature.
    void LoginGoogle();
    void LoginGameCenter();
    bool lb_reopen_game() const { return reopenGame_; }

    // ---- wiring ---------------------------------------------------------------

    // The connection to send through; null detaches. Server and connection
    // events of the transport are handled from then on.
    void UseTransport(std::shared_ptr<KorvaTransport> transport);
    // A connection to the backend is set up (none when the game runs offline).
    bool HasTransport() const { return transport_ != nullptr; }
    // The backend answers: a connection is set up and connected now. False
    // offline, while the first attempt is under way and after a failed one.
    bool BackendConnected() const {
        return transport_ && (connectState_ == ConnectState::ACTION_CONNECTED ||
                              connectState_ == ConnectState::ACTION_RECONNECTED);
    }
    // No backend login is coming for now: none is set up, or the attempts
    // so far failed and none is connected (the run plays offline).
    bool PlaysOffline() const { return !transport_ || (connectErrors_ > 0 && !BackendConnected()); }
    // Where the saved data is reached (registered by the data layer); null detaches.
    void UseDataSide(KorvaDataSide* side) { dataSide_ = side; }
    KorvaDataSide* DataSide() const { return dataSide_; }
    // Set the login state (tests that run without a backend).
    void SetLoginState(ELoginState state) { login_.SetState(state); }
    // The clock of time-outs and retries (real seconds); tests may replace it.
    KorvaTimers& Timers() { return timers_; }

    // Fires after every successful login.
    engine::Signal<> OnLoginSuccess;
    // Fires on every connect.
    engine::Signal<> ConnectSubject;
    // The outcome of each login attempt (nullopt: success); the game flow shows it.
    engine::Signal<const std::optional<KorvaError>&> OnLoginResult;

    // Runs the time-outs and retries that are due (posted each frame while
    // some wait; tests without a frame loop call it).
    void Tick();

  private:
    // The login and the queue are parts of the client: they send, time and
    // report through it.
    friend class KorvaLogin;
    friend class KorvaGuaranteedQueue;
    struct Pending;

    template <class T>
    void SendTyped(const nlohmann::json& envelope, float timeout, bool showLoading,
                   std::function<void(const T&)> onValue, std::function<void(const KorvaError&)> onError);
    static void ShowLoading(double seconds);
    static void CloseLoading();
    static void TapToStart(bool on);
    // A server text for a log line: at most a couple of hundred characters.
    static std::string Cut(const nlohmann::json& value);
    static std::string NoInternetText(int function);
    static void ShowWarning(const std::string& text);
    // Seconds before retry number attempt: doubling, at most half a minute.
    static double Backoff(int attempt);
    // The backend settings in assets, when they read.
    static std::optional<nlohmann::json> Settings();
    static ServerData ToServerData(const nlohmann::json& data, const KorvaTextList& allKey,
                                   const KorvaTextList& protectedKey, int dataVersion);

    void OnServerEvent(const std::string& event, const nlohmann::json& argument);
    void OnConnect();
    void OnDisconnect();
    void HandlePush(const nlohmann::json& argument);
    void HandleDataChanged(const MessageResponse& push);
    void FailPending(const KorvaError& error);
    void SendUpload(const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey,
                    const std::string& location, int attempt);
    void Schedule();
    void ClearDataSideQueue(const std::string& location);
    void LinkFacebook();
    void SendGameCenterLink();
    int DataVersion() const;
    static void ShowError(KEY_LOCALIZATION text);
    void AllowUpload(bool allow, const std::string& location);

    static inline std::string serverOverride_;

    ConnectState connectState_ = ConnectState::INITIAL;
    std::shared_ptr<KorvaTransport> transport_;
    KorvaDataSide* dataSide_ = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Pending>> pending_;
    std::uint64_t lastId_ = 0;
    std::uint64_t uploadRun_ = 0;
    int sceneHook_ = 0;
    int connectErrors_ = 0;
    bool reopenGame_ = false;
    KorvaTimers timers_;
    engine::FramePost tickPost_;
    KorvaLogin login_{*this};
    KorvaGuaranteedQueue queue_{*this};
};

template <class T>
void KorvaIO::SendMessage(const MessageRequest& request, float timeout, bool showLoading,
                          std::function<void(const T&)> onValue,
                          std::function<void(const KorvaError&)> onError) {
    SendLoginRequest(showLoading, [this, envelope = Envelope(request), timeout, showLoading, onValue,
                                   onError](const std::optional<KorvaError>& failed) {
        if (failed) {
            if (onError) onError(*failed);
            return;
        }
        SendTyped<T>(envelope, timeout, showLoading, onValue, onError);
    });
}

template <class T>
void KorvaIO::SendMessageP(const MessageRequest& request, float timeout, bool showLoading,
                           std::function<void(const T&)> onValue,
                           std::function<void(const KorvaError&)> onError) {
    SendTyped<T>(Envelope(request), timeout, showLoading, std::move(onValue), std::move(onError));
}

template <class T>
void KorvaIO::SendTyped(const nlohmann::json& envelope, float timeout, bool showLoading,
                        std::function<void(const T&)> onValue,
                        std::function<void(const KorvaError&)> onError) {
    double seconds = timeout > 0 ? timeout : kReplyTimeout;
    if (showLoading) ShowLoading(seconds);
    auto fail = [showLoading, onError](const std::optional<KorvaError>& e) {
        if (showLoading) CloseLoading();
        if (onError) onError(e.value_or(KorvaError{}));
    };
    SendMsg(
        envelope,
        [showLoading, onValue, fail](const MessageResponse& reply) {
            std::string fault;
            auto value = KorvaFromJson<T>(reply.Body, &fault);
            if (!value) return fail(KorvaError::Of(KorvaErrorCode::Success, "unreadable reply: " + fault));
            if (showLoading) CloseLoading();
            if (onValue) onValue(*value);
        },
        fail, seconds);
}
