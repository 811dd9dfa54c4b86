#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/platform/DateTime.h"
#include "game/data/DataField.h"

// How engine values are written inside saved JSON records.

namespace saved_json {
// The magnitude no saved float reaches (they are positions and volumes);
// Database::NumbersInRange refuses JSON floats from here on.
inline constexpr double kFloatLimit = 2147483648.0;  // 2^31

// A saved float: a JSON number below kFloatLimit, however it is written
// (an integer too), so a value reads back the same after it is written as
// a float. Throws a JSON type error otherwise.
inline float Float(const nlohmann::json& j, const char* what) {
    if (!j.is_number())
        throw nlohmann::json::type_error::create(302, std::string(what) + " must be a number", &j);
    const double d = j.get<double>();
    if (!(d > -kFloatLimit && d < kFloatLimit))
        throw nlohmann::json::out_of_range::create(406, std::string(what) + " is out of range", &j);
    return static_cast<float>(d);
}
}  // namespace saved_json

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
        auto component = [&j](const char* name) {
            auto it = j.find(name);
            return it == j.end() ? 0.0f : saved_json::Float(*it, "a vector component");
        };
        v.x = component("x");
        v.y = component("y");
        v.z = component("z");
    }
};

}  // namespace nlohmann
