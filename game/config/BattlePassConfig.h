#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/config/enums/QUEST_ACTION.h"

class ConfigObject;
class ConfigReader;

// One battle-pass season: exp per counted action, the exp needed to leave
// each level (levels from 0) and the free and premium reward of each level.
class BattlePassConfig {
  public:
    int PurchaseLevelCost = 0;  // gems for one level
    std::vector<QUEST_ACTION> Actions;
    std::vector<int> Points;  // exp per action, parallel to Actions
    std::vector<std::string> FreeReward;
    std::vector<std::int64_t> FreeQuantity;
    std::vector<std::string> PremiumReward;
    std::vector<std::int64_t> PremiumQuantity;
    std::vector<int> ExpPerLevel;
    int DayDurations = 0;  // days a season lasts

    static std::unique_ptr<BattlePassConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // ExpPerLevel[lvl]; 9999999 for a negative level or one at or past the end.
    int GetExpNeed(int lvl) const;
    // The level's reward; nullopt for a negative level or one past either array.
    std::optional<ConfigReward> GetNormalReward(int lvl) const;
    std::optional<ConfigReward> GetPremiumReward(int lvl) const;
    // Points of the first entry of `action`; an action that is not listed earns nothing.
    int GetExpByAction(QUEST_ACTION action) const;
    // Number of levels (the length of ExpPerLevel).
    int GetMaxLevel() const { return static_cast<int>(ExpPerLevel.size()); }
};
