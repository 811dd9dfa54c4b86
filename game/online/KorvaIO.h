#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonClass.h"
#include "game/online/KorvaError.h"
#include "game/online/KorvaTransport.h"
#include "game/online/MessageRequest.h"
#include "game/online/MessageResponse.h"
#include "engine/time/FramePost.h"

// The game's client of its backend. This is the part the saved-data layer
// needs: login state, the send operations with the "msg" envelope
// {"Name", "Log": false, "Body"}, reply handling, and the server push that
// overwrites local data. Without a transport (and until a login) it reports
// not logged in, so every send that needs a login fails at once with
// NotLogin and nothing is lost. Main thread only.
class KorvaIO : public SingletonClass<KorvaIO> {
  public:
    enum class ELoginState { LOGINED = 0, LOGOUT = 1, BANNED = 2 };

    using SuccessHandler = std::function<void(const MessageResponse&)>;
    // The error is absent when a failed reply carried none.
    using ErrorHandler = std::function<void(const std::optional<KorvaError>&)>;

    // Sets the login state to logged out.
    void Init();

    // The client is logged in.
    static bool IsLogined();
    // The device reports some network reachability.
    static bool IntenetAvaiable();

    // While logged in: sends the request with acknowledgement; onSuccess gets
    // a reply with Status 1, onError the reply's error otherwise (an empty
    // error for a reply that is not an object). Not logged in: onError at once
    // with NotLogin. The time-out arguments have no effect.
    void SendMessage(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                     float timeout = 0.0f, std::function<void()> onTimeout = {});
    // As SendMessage, and onTimeout runs when no reply came within timeout
    // seconds of real time (a reply after that still reaches its handler).
    void SendMessageT(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                      float timeout, std::function<void()> onTimeout);
    // While logged in, sends without waiting for an answer; else nothing.
    void SendMessageAsync(const MessageRequest& request);
    // Opens or holds the guaranteed request queue.
    void QueueRequest(bool allowQueue) { allowQueue_ = allowQueue; }
    bool QueueAllowed() const { return allowQueue_; }
    // A diagnostic line to the backend ("LOG_DONG_BO"); only sent while logged in.
    void LogClient(const std::string& reason, const std::string& action, const std::string& note);
    // Sends the device dump of UserDataServices::AllDeviceData with the
    // current DataChangeCount; on success uploads are allowed again.
    void UploadAllData(const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey,
                       const std::string& location);

    // The envelope a request travels in.
    static nlohmann::json Envelope(const MessageRequest& request);

    ELoginState LoginState() const { return loginState_; }
    // Set by the login flow (and by tests).
    void SetLoginState(ELoginState state) { loginState_ = state; }
    // The connection to send through; null detaches (then nothing can be
    // sent). Server events of the transport are handled from then on.
    void UseTransport(std::shared_ptr<KorvaTransport> transport);

    // Runs the time-outs that are due; called once per frame while requests
    // wait (and by tests without a frame loop).
    void Tick();

  private:
    void Emit(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
              std::optional<double> timeout, std::function<void()> onTimeout);
    void OnServerEvent(const std::string& event, const nlohmann::json& argument);
    void HandleDataChangedPush(const MessageResponse& push, const std::string& raw);
    void ScheduleTick();

    struct Pending {
        std::uint64_t id;
        double deadline;
        std::function<void()> onTimeout;
    };

    ELoginState loginState_ = ELoginState::LOGOUT;
    bool allowQueue_ = false;
    std::shared_ptr<KorvaTransport> transport_;
    std::vector<Pending> pending_;
    std::uint64_t lastId_ = 0;
    engine::FramePost tickPost_;
};
