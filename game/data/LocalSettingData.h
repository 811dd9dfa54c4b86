#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "game/config/enums/SETTING.h"
#include "game/data/BaseUserData.h"

// The player's settings, one number per SETTING, saved as one JSON object
// under "LocalSettingData_Data" (keys the member names) when it changed.
class LocalSettingData : public BaseUserData {
  public:
    std::map<SETTING, float> Data;

    LocalSettingData();

    // The stored map; without one the defaults, stored at once.
    void Load() override;
    // Replaces the map with the defaults; the language is the device's
    // (OnUpdateSetting with LANGUAGE is raised), English when the device's
    // is not one of the game's (nothing raised).
    void ApplyDefaultSetting();

  protected:
    void Fields(SavedFields& f) override;
};

// {"BGM": 1, "LANGUAGE": 2, ...}. Reading skips a name that is no SETTING
// with a warning and fails on a value that is not a number.
template <>
struct nlohmann::adl_serializer<std::map<SETTING, float>> {
    static void to_json(json& j, const std::map<SETTING, float>& map);
    static void from_json(const json& j, std::map<SETTING, float>& map);
};
