#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/MissionRequire.h"
#include "game/config/MissionRewardConfig.h"
#include "game/config/enums/HERO.h"

// One mission slot: a copy of its reward row, the heroes it asks for, and
// whether heroes were sent, when, and which.
class MissionActive {
  public:
    int Slot = 0;
    MissionRewardConfig missionRewardConfig;
    MissionRequire missionRequire;
    bool isRunning = false;
    engine::DateTime timeOpen;  // when the mission was started
    bool isLock = false;
    std::vector<HERO> listHeroUse;  // the heroes sent

    MissionActive() = default;

    friend bool operator==(const MissionActive&, const MissionActive&) = default;
};

// {"Slot", "missionRewardConfig": {"STT", "Content", "Star", "Time",
// "RewardType", "RewardCount", "Chance", "Type", "ChanceCalculate"},
// "missionRequire": {"slotHero", "starRequire", "elementRequire",
// "rarityRequire"}, "isRunning", "timeOpen", "isLock", "listHeroUse"};
// enumerations as numbers. A missing member reads as its default; a member
// of the wrong kind or a number that names no member fails the read.
void to_json(nlohmann::json& j, const MissionActive& mission);
void from_json(const nlohmann::json& j, MissionActive& mission);
void to_json(nlohmann::json& j, const MissionRewardConfig& row);
void from_json(const nlohmann::json& j, MissionRewardConfig& row);
void to_json(nlohmann::json& j, const MissionRequire& require);
void from_json(const nlohmann::json& j, MissionRequire& require);
