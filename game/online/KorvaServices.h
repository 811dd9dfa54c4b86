#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/online/KorvaError.h"
#include "game/online/KorvaMessages.h"

// The backend facade the features use.
class KorvaServices {
  public:
    KorvaServices() = delete;

    // KorvaIO::SendLoginRequest.
    static void LoginSequence(bool showLoading, std::function<void(const std::optional<KorvaError>&)> done);
    // The run's public profile has a non-empty FacebookId, GoogleId or GameCenterId.
    static bool IsFBLinked();
    static bool IsGoogleLinked();
    static bool IsGameCenterLinked();
    static bool IsVerified() { return IsFBLinked() || IsGoogleLinked() || IsGameCenterLinked(); }
    // Queues the event for upload ("EVENT_STREAM_REQUEST").
    static void WritePlayerEvent(const std::string& eventName, const nlohmann::json& data);
    // After the next login, "UPDATE_DEVICE_TOKEN" (10 s); failures are ignored.
    static void RegisterForPush(const std::string& token);
    // After a login, "GET_CLOUD_DATA_REQUEST" {Key, Default} (10 s).
    static void GetValue(const std::string& key, const nlohmann::json& defaultValue,
                         std::function<void(const CloudDataResponse&)> onValue,
                         std::function<void(const KorvaError&)> onError);
};
