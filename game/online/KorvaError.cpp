/*
 * Reads backend errors from their wire object and turns them into text. FromJson checks the kind
 * of each known member before taking it, so a partly wrong object still yields its good members.
 * ToString gives one line and GenerateErrorReport one line per detail; both list the details in
 * key order, because ErrorDetails is a std::map.
 */
#include "game/online/KorvaError.h"

#include <fmt/format.h>

namespace {

// Gives nullptr for a code outside the enum, which ToString then prints as a number: code 1234
// with message "x" becomes "KorvaError(1234, x)".
const char* CodeName(KorvaErrorCode code) {
    switch (code) {
        case KorvaErrorCode::Success:
            return "Success";
        case KorvaErrorCode::Unknown:
            return "Unknown";
        case KorvaErrorCode::ServerDown:
            return "ServerDown";
        case KorvaErrorCode::AccountBanned:
            return "AccountBanned";
        case KorvaErrorCode::MultiDeviceOnline:
            return "MultiDeviceOnline";
        case KorvaErrorCode::FACEBOOK_ALREADY_LINK:
            return "FACEBOOK_ALREADY_LINK";
        case KorvaErrorCode::CheckInternet:
            return "CheckInternet";
        case KorvaErrorCode::Logining:
            return "Logining";
        case KorvaErrorCode::NotLogin:
            return "NotLogin";
        case KorvaErrorCode::UpdateRequire:
            return "UpdateRequire";
    }
    return nullptr;
}

}  // namespace

std::string KorvaError::ToString() const {
    const char* name = CodeName(Error);
    std::string text =
        fmt::format("KorvaError({}, {}", name ? name : std::to_string(static_cast<int>(Error)), ErrorMessage);
    if (!ErrorDetails.empty()) {
        text += " - Details: ";
        // The separator also follows the last key, so {"a": ["x", "y"]} gives "a: x, y | " and
        // then the closing parenthesis.
        for (const auto& [key, texts] : ErrorDetails)
            text += key + ": " + fmt::format("{}", fmt::join(texts, ", ")) + " | ";
    }
    return text + ")";
}

KorvaError KorvaError::FromJson(const nlohmann::json& j) {
    KorvaError e;
    // Anything but an object, a failed parse included, gives the default error, whose code is
    // Success.
    if (!j.is_object()) return e;
    if (auto it = j.find("Error"); it != j.end() && it->is_number_integer())
        e.Error = static_cast<KorvaErrorCode>(it->get<int>());
    if (auto it = j.find("ErrorMessage"); it != j.end() && it->is_string())
        e.ErrorMessage = it->get<std::string>();
    if (auto it = j.find("ClearData"); it != j.end() && it->is_boolean()) e.ClearData = it->get<bool>();
    if (auto it = j.find("ErrorDetails"); it != j.end() && it->is_object()) {
        for (const auto& [key, list] : it->items()) {
            if (!list.is_array()) continue;
            // The key is entered before its texts are read, so an array without strings leaves an
            // empty list: ToString still shows the key, GenerateErrorReport does not.
            auto& texts = e.ErrorDetails[key];
            for (const auto& t : list)
                if (t.is_string()) texts.push_back(t.get<std::string>());
        }
    }
    if (auto it = j.find("CustomData"); it != j.end()) e.CustomData = *it;
    return e;
}

std::string KorvaError::GenerateErrorReport() const {
    std::string report = ErrorMessage;
    for (const auto& [key, texts] : ErrorDetails)
        for (const auto& text : texts) report += "\n" + key + ": " + text;
    return report;
}
