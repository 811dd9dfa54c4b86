#pragma once

#include <nlohmann/json.hpp>
#include <string>

// One queued change of a stored key: the key (ResourceData_GOLD_Quantity_lowBits)
// and its value, a 32-bit integer, a float or a text (after a reload from
// JSON a 64-bit integer, a double or a text).
struct DataField {
    std::string Key;
    nlohmann::json Val;

    // A float as the JSON number of its shortest text (0.1f -> 0.1), so it
    // reads back as the same float and prints without float noise.
    static nlohmann::json BoxFloat(float value);

    bool operator==(const DataField&) const = default;
};

// {"Key": ..., "Val": ...}.
void to_json(nlohmann::json& j, const DataField& field);
// Throws nlohmann::json::exception when Key is missing or not a text.
void from_json(const nlohmann::json& j, DataField& field);
