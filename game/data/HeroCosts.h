#pragma once

#include <cstdint>

#include "game/config/enums/HERO.h"
#include "game/data/RewardList.h"

class HeroLevelUpConfig;
class HeroSystemConfig;

// The prices and refunds of hero growth as plain functions of the tables,
// shared by the level-up, the evolution and the reset.
class HeroCosts {
  public:
    HeroCosts() = delete;

    struct LevelCost {
        std::int64_t gold = 0;
        std::int64_t mojo = 0;
    };

    // Gold and mojo of the levels from + 1 to from + count (nothing for a
    // count of 0 or less); sums saturate instead of overflowing.
    static LevelCost LevelUp(const HeroLevelUpConfig& cfg, int from, int count);
    // What `copies` copies of the hero at `star` give back: one copy's
    // refund (HeroSystemConfig::GetEvoResetRefund) times copies, in 64-bit
    // integers. Empty for 0 copies or fewer.
    static RewardList EvolveRefund(const HeroSystemConfig& cfg, HERO hero, int rarity, int star,
                                   std::int64_t copies);
};
