/*
 * Gives saved data typed access to the protected store. Plain numbers and texts are forwarded to
 * ProtectedPrefs, 64-bit integers and booleans go through PrefsExtensions, and dates are kept as
 * text. Lists, arrays and vectors use the header's GetCustomData template, which parses the text,
 * runs NumbersInRange over the parsed tree and only then converts it; ToJsonText serves the
 * writing side.
 */
#include "game/data/Database.h"

#include <algorithm>
#include <cmath>

#include "game/data/PrefsExtensions.h"

int Database::GetInt(const std::string& key, int defaultValue) {
    return ProtectedPrefs::GetInt(key, defaultValue);
}

void Database::SetInt(const std::string& key, int value, bool push) {
    ProtectedPrefs::SetInt(key, value, push);
}

std::int64_t Database::GetLong(const std::string& key, std::int64_t defaultValue) {
    return PrefsExtensions::GetLong(key, defaultValue);
}

void Database::SetLong(const std::string& key, std::int64_t value, bool push) {
    PrefsExtensions::SetLong(key, value, push);
}

float Database::GetFloat(const std::string& key, float defaultValue) {
    return ProtectedPrefs::GetFloat(key, defaultValue);
}

void Database::SetFloat(const std::string& key, float value, bool push) {
    ProtectedPrefs::SetFloat(key, value, push);
}

std::string Database::GetString(const std::string& key, const std::string& defaultValue) {
    return ProtectedPrefs::GetString(key, defaultValue);
}

void Database::SetString(const std::string& key, const std::string& value, bool push) {
    ProtectedPrefs::SetString(key, value, push);
}

bool Database::GetBool(const std::string& key, bool defaultValue) {
    return PrefsExtensions::GetBool(key, defaultValue);
}

void Database::SetBool(const std::string& key, bool value, bool push) {
    PrefsExtensions::SetBool(key, value, push);
}

bool Database::TryGetDateTime(const std::string& key, const engine::DateTime& defaultValue,
                              engine::DateTime& out, std::string* error) {
    std::string text = ProtectedPrefs::GetString(key, "");
    // A stored empty text counts the same as a missing key: both succeed with the default.
    if (text.empty()) {
        out = defaultValue;
        return true;
    }
    auto parsed = engine::DateTime::ParseExact(text);
    if (!parsed) {
        // out is left untouched on this path, so a caller must check the return value before using
        // it.
        if (error) *error = "\"" + text + "\" is not a date of the form dd/MM/yyyy HH:mm:ss";
        return false;
    }
    out = *parsed;
    return true;
}

engine::DateTime Database::GetDateTime(const std::string& key, const engine::DateTime& defaultValue) {
    engine::DateTime value;
    std::string error;
    if (!TryGetDateTime(key, defaultValue, value, &error)) throw SavedDataError(key, error);
    return value;
}

void Database::SetDateTime(const std::string& key, const engine::DateTime& value, bool push) {
    ProtectedPrefs::SetString(key, value.ToString(), push);
}

std::vector<std::string> Database::GetListString(const std::string& key) {
    return GetCustomData<std::vector<std::string>>(key, {});
}

std::vector<int> Database::GetListInt(const std::string& key, const std::vector<int>& defaultValue) {
    return GetCustomData(key, defaultValue);
}

std::vector<bool> Database::GetArrayBool(const std::string& key, int length) {
    // The length only shapes the default, with a negative one taken as 0; a stored array comes
    // back with its own length.
    return GetCustomData(key, std::vector<bool>(static_cast<std::size_t>(std::max(length, 0)), false));
}

std::vector<int> Database::GetArrayInt(const std::string& key, int length) {
    return GetCustomData(key, std::vector<int>(static_cast<std::size_t>(std::max(length, 0)), 0));
}

engine::Vector3 Database::GetVector3(const std::string& key, const engine::Vector3& defaultValue) {
    return GetCustomData(key, defaultValue);
}

std::string Database::ToJsonText(const nlohmann::json& value) {
    // An indent of -1 keeps the text on one line, and the replace handler keeps dump from throwing
    // on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Database::NumbersInRange(const nlohmann::json& value, std::string* error) {
    constexpr double kLimit = saved_json::kFloatLimit;
    // An explicit stack: saved text may nest deeper than the call stack goes.
    std::vector<const nlohmann::json*> pending{&value};
    while (!pending.empty()) {
        // The pointers refer to nodes inside value, which stays unmodified during the walk, so
        // they remain valid.
        const nlohmann::json* j = pending.back();
        pending.pop_back();
        if (j->is_number_float()) {
            const double d = j->get<double>();
            // Written as a negated "less than" so that NaN, for which every comparison is false,
            // is rejected too.
            if (!(std::fabs(d) < kLimit)) {
                if (error) *error = "the number " + j->dump() + " is out of the range of every saved field";
                return false;
            }
        } else if (j->is_structured()) {
            // Iterating an object yields its member values, so numbers nested in objects and
            // arrays are both reached.
            for (const nlohmann::json& item : *j) pending.push_back(&item);
        }
    }
    return true;
}
