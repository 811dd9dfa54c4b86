#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/platform/DateTime.h"
#include "game/data/JsonConverters.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/SavedDataError.h"

// The typed fields of the saved-data parts, all in the protected namespace.
// Every setter writes at once and reports a new or changed value to the
// change queue; push says whether that change starts an upload. Structured
// getters read the text with the default "" and give their default for an
// empty or missing text; a text that cannot be decoded throws
// SavedDataError (the Try forms return false instead) and leaves the store
// as it was.
class Database {
  public:
    Database() = delete;

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value, bool push);
    // Two protected integers, key + "_lowBits" and key + "_highBits".
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static void SetLong(const std::string& key, std::int64_t value, bool push);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value, bool push);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value, bool push);
    // Stored as 1 or 0; only a stored 1 is true.
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value, bool push);

    // The text "dd/MM/yyyy HH:mm:ss" (no fraction, no zone), parsed exactly.
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& defaultValue);
    static bool TryGetDateTime(const std::string& key, const engine::DateTime& defaultValue,
                               engine::DateTime& out, std::string* error = nullptr);
    static void SetDateTime(const std::string& key, const engine::DateTime& value, bool push);

    // JSON arrays and a JSON {x, y, z} object.
    static std::vector<std::string> GetListString(const std::string& key);
    static std::vector<int> GetListInt(const std::string& key, const std::vector<int>& defaultValue);
    // A missing value gives `length` false values (or zeros).
    static std::vector<bool> GetArrayBool(const std::string& key, int length);
    static std::vector<int> GetArrayInt(const std::string& key, int length);
    static engine::Vector3 GetVector3(const std::string& key, const engine::Vector3& defaultValue);

    // Any record, list or map with nlohmann to_json/from_json: compact JSON,
    // object members sorted by name (the same value always gives the same
    // text, so an unchanged record is not reported).
    template <typename T>
    static T GetCustomData(const std::string& key, const T& defaultValue) {
        T value;
        std::string error;
        if (!TryGetCustomData(key, defaultValue, value, &error)) throw SavedDataError(key, error);
        return value;
    }
    template <typename T>
    static bool TryGetCustomData(const std::string& key, const T& defaultValue, T& out,
                                 std::string* error = nullptr) {
        std::string text = ProtectedPrefs::GetString(key, "");
        if (text.empty()) {
            out = defaultValue;
            return true;
        }
        try {
            nlohmann::json parsed = nlohmann::json::parse(text);
            if (!NumbersInRange(parsed, error)) return false;
            out = parsed.get<T>();
            return true;
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return false;
        }
    }
    template <typename T>
    static void SetCustomData(const std::string& key, const T& value, bool push) {
        SetString(key, ToJsonText(nlohmann::json(value)), push);
    }

    // False (with *error) when a number of a stored JSON value is a float of
    // magnitude 2^31 or more: no saved field holds one (their floats are
    // positions and volumes), and converting it to the field's type would be
    // undefined behaviour, so the value counts as damaged.
    static bool NumbersInRange(const nlohmann::json& value, std::string* error);

    // The stored form of a JSON value (invalid UTF-8 in texts becomes U+FFFD).
    static std::string ToJsonText(const nlohmann::json& value);
};
