#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Error codes of the backend (an int on the wire; codes outside the list
// are kept as they came).
enum class KorvaErrorCode : int {
    Success = 0,
    Unknown = 1,
    ServerDown = -1,
    AccountBanned = 1002,
    MultiDeviceOnline = 1003,
    FACEBOOK_ALREADY_LINK = 1004,
    CheckInternet = 1005,
    Logining = 1006,
    NotLogin = 1007,
    UpdateRequire = 1008,
};

// A failure reported by the backend client or the backend.
struct KorvaError {
    KorvaErrorCode Error = KorvaErrorCode::Success;
    std::string ErrorMessage;
    bool ClearData = false;
    std::map<std::string, std::vector<std::string>> ErrorDetails;
    nlohmann::json CustomData;

    static KorvaError Of(KorvaErrorCode code, std::string message = {}) {
        KorvaError e;
        e.Error = code;
        e.ErrorMessage = std::move(message);
        return e;
    }

    // "KorvaError(NotLogin, text)", with " - Details: key: a, b | " before the
    // closing parenthesis when there are details.
    std::string ToString() const;
    // The wire object {"Error", "ErrorMessage", "ClearData", "ErrorDetails",
    // "CustomData"}; members that are missing or of the wrong kind keep
    // their defaults.
    static KorvaError FromJson(const nlohmann::json& j);
    // ErrorMessage, then "\n" + key + ": " + text for every detail text.
    std::string GenerateErrorReport() const;
};
