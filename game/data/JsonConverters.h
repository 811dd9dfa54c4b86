#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/platform/DateTime.h"
#include "game/data/DataField.h"

// How engine values are written inside saved JSON records.
namespace nlohmann {

// A date inside a record: "yyyy-MM-ddTHH:mm:ss" (no fraction, no zone); read
// back with or without a fraction (an offset gives the UTC time).
template <>
struct adl_serializer<engine::DateTime> {
    static void to_json(json& j, const engine::DateTime& value) { j = value.ToIsoString(false); }
    static void from_json(const json& j, engine::DateTime& value) {
        if (!j.is_string()) throw json::type_error::create(302, "a date must be a text", &j);
        auto parsed = engine::DateTime::ParseIso(j.get_ref<const std::string&>());
        if (!parsed) throw json::other_error::create(501, "not a date: " + j.get<std::string>(), &j);
        value = *parsed;
    }
};

// {"x": .., "y": .., "z": ..}; each component is the JSON number of the
// float's shortest text.
template <>
struct adl_serializer<engine::Vector3> {
    static void to_json(json& j, const engine::Vector3& v) {
        j = {{"x", DataField::BoxFloat(v.x)},
             {"y", DataField::BoxFloat(v.y)},
             {"z", DataField::BoxFloat(v.z)}};
    }
    static void from_json(const json& j, engine::Vector3& v) {
        if (!j.is_object()) throw json::type_error::create(302, "a vector must be an object", &j);
        // A missing component is 0, as the JSON reader fills absent members.
        v.x = j.value("x", 0.0f);
        v.y = j.value("y", 0.0f);
        v.z = j.value("z", 0.0f);
    }
};

}  // namespace nlohmann
