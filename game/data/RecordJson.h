#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "game/config/enums/EnumTraits.h"
#include "game/data/JsonConverters.h"

// Reading the members of a saved JSON record: a member that is absent or
// null keeps the record's default (older saves lack newer members); a member
// of the wrong kind, or an enumeration number that names no member, fails
// the read, so a damaged record is refused as a whole.
namespace record_json {

// Throws unless j is an object; `what` names the record in the message.
inline void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, std::string(what) + " must be an object", &j);
}

template <typename T>
void Member(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if constexpr (TableEnum<T>) {
        if (!it->is_number_integer())
            throw nlohmann::json::type_error::create(302, std::string(name) + " must be a number", &j);
        auto raw = it->get<std::int64_t>();
        if (!EnumIsDefined<T>(raw))
            throw nlohmann::json::other_error::create(501,
                                                      std::string(name) + ": " + std::to_string(raw) +
                                                          " names no " + std::string(EnumTypeName<T>()) +
                                                          " member",
                                                      &j);
        out = static_cast<T>(raw);
    } else {
        out = it->get<T>();
    }
}

}  // namespace record_json
