#pragma once

#include <cstdint>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/config/enums/EVOLVE_LEVEL.h"

class ConfigObject;
class HeroConfig;

// What dismissing a hero of one evolution level gives back, by rarity - 1.
class HeroDismissConfig {
  public:
    EVOLVE_LEVEL EvoLevel = EVOLVE_LEVEL::NONE;
    std::vector<std::int64_t> ElementPointByRarity;
    std::vector<std::int64_t> EvoStoneByRarity;
    std::vector<std::int64_t> ExpertPieceByRarity;

    // In order, each only when above 0: the hero's element points
    // ("<ELEMENT>_POINT"), EVO_STONE, EXPERT_PIECE. `remove` negates every
    // quantity (a hero taken back out of the selection). Empty for a novice.
    ConfigRewardList GetRewardList(const HeroConfig& cfg, bool remove) const;

    static HeroDismissConfig Load(ConfigObject& row);
};
