/*
 * Converts queued key changes to and from JSON.
 */
#include "game/data/DataField.h"

#include <charconv>
#include <cmath>

nlohmann::json DataField::BoxFloat(float value) {
    // JSON has no NaN or infinity; such a value travels as null.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Widening 0.1f directly would give 0.10000000149011612; parsing its shortest text "0.1" gives
    // the double 0.1.
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}

void to_json(nlohmann::json& j, const DataField& field) {
    j = {{"Key", field.Key}, {"Val", field.Val}};
}

void from_json(const nlohmann::json& j, DataField& field) {
    field.Key = j.at("Key").get<std::string>();
    // A missing Val becomes null, whereas a missing Key throws.
    auto val = j.find("Val");
    field.Val = val == j.end() ? nlohmann::json() : *val;
}
