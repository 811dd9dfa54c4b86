#pragma once

#include <cstdint>
#include <string>

#include "game/config/enums/HERO.h"
#include "game/data/RewardList.h"

class Hero;
class HeroLevelUpConfig;
class HeroSystemConfig;
struct HeroUpgradeCost;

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
    // Element points of raising an upgrade slot from level `from` by `count`
    // levels (set 2: the second arrays): per level CostFactor x level in
    // single precision, cut toward zero, plus BaseCost. 0 for a rarity
    // outside the arrays or a count of 0 or less; sums saturate.
    static std::int64_t Upgrade(const HeroUpgradeCost& row, int rarity, bool set2, int from, int count);
    // What a reset gives back: the gold and mojo of every level above 1, the
    // element points of every upgrade level of both sets and the refund of
    // every copy above star 4. Empty without configuration.
    static RewardList ResetRefund(const HeroSystemConfig& cfg, const Hero& hero);
    // The element-point resource of a hero ("<ELEMENT>_POINT"); empty without configuration.
    static std::string ElementPoint(const Hero& hero);
};
