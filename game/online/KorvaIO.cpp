#include "game/online/KorvaIO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/time/FramePost.h"
#include "engine/time/Time.h"
#include "game/data/ServerData.h"
#include "game/data/UserDataServices.h"
#include "game/online/DeviceDataRequest.h"
#include "game/online/KorvaSession.h"
#include "game/online/LogDongbo.h"

using nlohmann::json;

namespace {

KorvaError ErrorOf(KorvaErrorCode code, std::string message = {}) {
    KorvaError e;
    e.Error = code;
    e.ErrorMessage = std::move(message);
    return e;
}

}  // namespace

void KorvaIO::Init() {
    loginState_ = ELoginState::LOGOUT;
}

bool KorvaIO::IsLogined() {
    return Instance().loginState_ == ELoginState::LOGINED;
}

bool KorvaIO::IntenetAvaiable() {
    return engine::DeviceInfo::Reachability() != engine::NetworkReachability::NotReachable;
}

json KorvaIO::Envelope(const MessageRequest& request) {
    return {{"Name", request.Name()}, {"Log", false}, {"Body", request.ToJson()}};
}

void KorvaIO::SendMessage(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                          float /*timeout*/, std::function<void()> /*onTimeout*/) {
    if (!IsLogined()) {
        if (onError) onError(ErrorOf(KorvaErrorCode::NotLogin));
        return;
    }
    Emit(request, std::move(onSuccess), std::move(onError), std::nullopt, {});
}

void KorvaIO::SendMessageT(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                           float timeout, std::function<void()> onTimeout) {
    if (!IsLogined()) {
        if (onError) onError(ErrorOf(KorvaErrorCode::NotLogin));
        return;
    }
    Emit(request, std::move(onSuccess), std::move(onError), static_cast<double>(timeout),
         std::move(onTimeout));
}

void KorvaIO::SendMessageAsync(const MessageRequest& request) {
    if (!IsLogined() || !transport_) return;
    try {
        transport_->Emit("msgAsync", Envelope(request), nullptr);
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("Sending {} failed: {}", request.Name(), e.what()));
    }
}

void KorvaIO::Emit(const MessageRequest& request, SuccessHandler onSuccess, ErrorHandler onError,
                   std::optional<double> timeout, std::function<void()> onTimeout) {
    if (!IntenetAvaiable()) {
        if (onError) onError(ErrorOf(KorvaErrorCode::CheckInternet, "No internet connection"));
        return;
    }
    if (!transport_) {
        // Logged in without a connection: the connection was lost under us.
        if (onError) onError(ErrorOf(KorvaErrorCode::CheckInternet, "Not connected"));
        return;
    }
    std::uint64_t id = ++lastId_;
    if (timeout) {
        pending_.push_back({id, engine::Time::realtimeSinceStartup() + *timeout, std::move(onTimeout)});
        ScheduleTick();
    }
    auto ack = [this, id, onSuccess = std::move(onSuccess), onError = std::move(onError)](const json& reply) {
        std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
        json frame = reply;
        if (frame.is_string()) frame = json::parse(frame.get<std::string>(), nullptr, false);
        auto response = MessageResponse::FromJson(frame);
        if (!response) {
            if (onError) onError(KorvaError{});
        } else if (response->IsSuccess()) {
            if (onSuccess) onSuccess(*response);
        } else if (onError) {
            onError(response->Error);
        }
    };
    try {
        transport_->Emit("msg", Envelope(request), std::move(ack));
    } catch (const std::exception& e) {
        // No callback: a time-out (when asked for) still ends the request.
        engine::LogError(fmt::format("Sending {} failed: {}", request.Name(), e.what()));
    }
}

void KorvaIO::LogClient(const std::string& reason, const std::string& action, const std::string& note) {
    // Without a login nothing is sent; the remote switch comes with the remote settings.
    if (!IsLogined()) return;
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

void KorvaIO::UploadAllData(const std::vector<std::string>& allKey,
                            const std::vector<std::string>& protectedKey, const std::string& location) {
    DeviceDataRequest request;
    request.DataVersion = UserDataServices::DataChangeCount();
    request.Data = UserDataServices::Instance().AllDeviceData(allKey, protectedKey);
    SendMessage(
        request,
        [](const MessageResponse&) { UserDataServices::Instance().AllowUpload(true, "DeviceDataUpload"); },
        [location](const std::optional<KorvaError>& e) {
            engine::LogWarning(
                fmt::format("Full upload ({}) failed: {}", location, e ? e->ToString() : "no error"));
        });
}

void KorvaIO::UseTransport(std::shared_ptr<KorvaTransport> transport) {
    transport_ = std::move(transport);
    pending_.clear();
    if (transport_)
        transport_->SetEventHandler(
            [this](const std::string& event, const json& argument) { OnServerEvent(event, argument); });
}

void KorvaIO::OnServerEvent(const std::string& event, const json& argument) {
    if (event != "msgAsync") return;
    std::string raw = argument.is_string() ? argument.get<std::string>()
                                           : argument.dump(-1, ' ', false, json::error_handler_t::replace);
    try {
        json frame = argument.is_string() ? json::parse(raw) : argument;
        auto push = MessageResponse::FromJson(frame);
        if (push && push->Name == "DATA_CHANGED_RESPONSE") {
            HandleDataChangedPush(*push, raw);
        } else {
            engine::Log("Could not find handler for message: " + raw);
        }
    } catch (const std::exception& e) {
        engine::LogError("Error when handler for message: " + raw);
        engine::LogError(e.what());
    }
}

void KorvaIO::HandleDataChangedPush(const MessageResponse& push, const std::string& raw) {
    // Only the logged-in connection may overwrite local data.
    if (!IsLogined()) {
        engine::LogWarning("Server data refused: the backend client is not logged in: " + raw.substr(0, 80));
        return;
    }
    ServerData data = ServerData::FromJson(push.Body);
    std::string message;
    if (auto it = push.Body.find("Message"); it != push.Body.end() && it->is_string())
        message = it->get<std::string>();
    UserDataServices& services = UserDataServices::Instance();
    services.ClearPrivateQueue("HandlePrivateData");
    KorvaSession session;
    ServerDataResult result = services.HandleDataChanged(session, message, data, "DataChange From Server");
    if (!result.applied) engine::LogError("Server data change could not be applied: " + result.error);
}

void KorvaIO::ScheduleTick() {
    tickPost_.Post([this] { Tick(); });
}

void KorvaIO::Tick() {
    double now = engine::Time::realtimeSinceStartup();
    std::vector<std::function<void()>> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.deadline > now) return false;
        due.push_back(std::move(p.onTimeout));
        return true;
    });
    for (auto& fn : due)
        if (fn) fn();
    if (!pending_.empty()) ScheduleTick();
}
