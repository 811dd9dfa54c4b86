#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Writers of JSON text that give byte for byte what nlohmann's dump gives
// (compact, invalid UTF-8 replaced), without building a json value first:
// for the texts written on every save (change-queue entries, long records).
class JsonText {
  public:
    JsonText() = delete;

    // A text as a JSON string.
    static void AppendString(std::string& out, const std::string& text);
    // Any value (integers and texts without a detour).
    static void AppendValue(std::string& out, const nlohmann::json& value);
    static void AppendInt(std::string& out, std::int64_t value);
    // A float as saved records box it (DataField::BoxFloat): its shortest
    // text as a JSON number, null when not finite.
    static void AppendFloat(std::string& out, float value);
    static void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void AppendStrings(std::string& out, const std::vector<std::string>& texts);
    static void AppendInts(std::string& out, const std::vector<std::int64_t>& values);
};
