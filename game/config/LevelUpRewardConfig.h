#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"

class ConfigObject;
class ConfigReader;

// The reward of each player level: a fixed list for the first levels, then
// a repeating cycle whose loopable entries grow with every completed cycle,
// and a special reward on every 100th level.
class LevelUpRewardConfig {
  public:
    std::vector<std::string> ListFirstRewards;
    std::vector<std::int64_t> ListFirstQuantity;
    std::vector<std::string> ListLoopReward;
    std::vector<std::int64_t> ListLoopBaseQuantity;
    std::vector<std::string> LoopableCodeNames;
    std::int64_t LoopIncrease = 0;
    // Levels the level-reward list shows.
    int MaxLevel = 0;
    std::string SpecialRewardCodeName;
    std::int64_t SpecialRewardQuantity = 0;

    // The reward of a player level (from 1); nullopt below level 1 (no such
    // level) or when the table has nothing for it.
    std::optional<ConfigReward> GetLevelReward(int level) const;

    static std::unique_ptr<LevelUpRewardConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
