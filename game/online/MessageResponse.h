#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/online/KorvaError.h"

// A reply of the backend (also the frame of a server push, which carries Name).
struct MessageResponse {
    std::string Name;
    int Status = 0;
    std::string Msg;
    nlohmann::json Body;
    std::optional<KorvaError> Error;

    bool IsSuccess() const { return Status == 1; }

    // nullopt for JSON null or a value that is not an object; members of the
    // wrong kind keep their defaults.
    static std::optional<MessageResponse> FromJson(const nlohmann::json& j) {
        if (!j.is_object()) return std::nullopt;
        MessageResponse r;
        if (auto it = j.find("Name"); it != j.end() && it->is_string()) r.Name = it->get<std::string>();
        if (auto it = j.find("Status"); it != j.end() && it->is_number_integer()) r.Status = it->get<int>();
        if (auto it = j.find("Msg"); it != j.end() && it->is_string()) r.Msg = it->get<std::string>();
        if (auto it = j.find("Body"); it != j.end()) r.Body = *it;
        if (auto it = j.find("Error"); it != j.end() && it->is_object()) r.Error = KorvaError::FromJson(*it);
        return r;
    }
};
