/*
 * Collects the device's stored values under running numbers, reading the plain store first and the
 * protected one after it. One counter runs through both loops, so a number reflects the position
 * in the request rather than the count of values found.
 */
#include "game/data/DeviceDataDump.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/data/ProtectedPrefs.h"

namespace {
// Doubles as the default passed to the numeric reads and as the value filtered out afterwards.
constexpr int kMissing = -9999;
}

std::map<std::string, DataField> DeviceDataDump::Build(const std::vector<std::string>& allKey,
                                                       const std::vector<std::string>& protectedKey) {
    std::map<std::string, DataField> dump;
    int number = 0;
    engine::Prefs& plain = engine::Prefs::Plain();
    for (const std::string& key : allKey) {
        // Counted before the lookup: of three plain keys with the second missing, the dump holds
        // "1" and "3", and the first well-formed protected entry gets 4.
        ++number;
        // The kind tells which read would succeed, so no read logs a mismatch.
        auto type = plain.TypeOf(key);
        if (!type) continue;
        if (*type == engine::PrefsType::String) {
            std::string text = plain.GetString(key, "");
            if (!text.empty()) dump.emplace(std::to_string(number), DataField{key, text});
        } else if (*type == engine::PrefsType::Int) {
            int value = plain.GetInt(key, kMissing);
            if (value != kMissing) dump.emplace(std::to_string(number), DataField{key, value});
        } else {
            float value = plain.GetFloat(key, kMissing);
            if (value != kMissing)
                dump.emplace(std::to_string(number), DataField{key, DataField::BoxFloat(value)});
        }
    }
    for (const std::string& entry : protectedKey) {
        // Skipped before the counter moves, unlike an entry with an unknown tag, which uses up its
        // number.
        if (std::count(entry.begin(), entry.end(), '|') != 1) continue;
        std::size_t bar = entry.find('|');
        std::string tag = entry.substr(0, bar);
        std::string key = entry.substr(bar + 1);
        ++number;
        if (!ProtectedPrefs::HasKey(key)) continue;
        if (tag == "STR") {
            std::string text = ProtectedPrefs::GetString(key, "");
            if (!text.empty()) dump.emplace(std::to_string(number), DataField{key, text});
        } else if (tag == "INT") {
            int value = ProtectedPrefs::GetInt(key, kMissing);
            if (value != kMissing) dump.emplace(std::to_string(number), DataField{key, value});
        } else if (tag == "FLO") {
            float value = ProtectedPrefs::GetFloat(key, kMissing);
            if (value != kMissing)
                dump.emplace(std::to_string(number), DataField{key, DataField::BoxFloat(value)});
        }
    }
    // The map sorts its keys as text, so "10" comes before "2"; the order of iteration is not the
    // order of the request.
    return dump;
}
