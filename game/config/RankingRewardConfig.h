#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"

class ConfigObject;

// One band of a ranking's reward table: players who overtook at least
// Percent of the others earn these rewards.
class RankingRewardConfig {
  public:
    float Percent = 0.0f;
    std::vector<std::string> RewardCodeName;
    std::vector<std::int64_t> RewardQuantity;
    int Type = 0;

    // Reads one row of a ranking list and checks it.
    static RankingRewardConfig Read(ConfigObject& row);

    // Every (code, quantity) pair added in order through the merging add.
    ConfigRewardList GetRewards() const;
};
