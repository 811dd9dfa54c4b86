#pragma once

#include <cstdint>
#include <vector>

#include "game/config/ConfigColor.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/EVOLVE_LEVEL.h"
#include "game/config/enums/RARITY_LEVEL.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/config/enums/UPGRADE_TYPE.h"

class ConfigObject;

// Plain rows of the hero-system table. Arrays "ByRarity" are indexed by
// RARITY - 1 (RARE first).

// Base stats of one rarity level (NOVICE1..NOVICE11, RARE, EPIC, LEGENDARY).
struct HeroBaseStatConfig {
    RARITY_LEVEL RarityLevel = RARITY_LEVEL::NONE;
    float Atk = 0, Def = 0, Hp = 0, CritRate = 0, CritDmg = 0, ArmorNegation = 0, DmgReduce = 0, ExtraDmg = 0;

    static HeroBaseStatConfig Load(ConfigObject& row);
};

// One star (from STAR4): caps at this star and the price of evolving from it.
struct HeroEvolveConfig {
    EVOLVE_LEVEL EvolveLevel = EVOLVE_LEVEL::NONE;
    std::vector<int> LevelCapByRarity;
    std::vector<int> UpgradeCapByRarity;              // level cap of every upgrade slot, both sets
    int UnlockUpgrade = 0;                            // slots of the first set open at this star
    int UnlockUpgrade2 = 0;                           // slots of the second set open at this star
    int UnlockChannel = 0;                            // channel slots open at this star
    EVOLVE_LEVEL MaterialLevel = EVOLVE_LEVEL::NONE;  // star of the copies spent to evolve from here
    int MaterialCost = 0;                             // how many such copies
    std::vector<int> GoldByRarity;
    std::vector<int> StoneByRarity;
    std::vector<int> RewardByRarity;  // element points for reaching this star
    float BonusStat = 1.0f;           // multiplier of base ATK, DEF and HP gained at this star

    static HeroEvolveConfig Load(ConfigObject& row);
};

// Element-point price of one upgrade slot (UpgradeLevel = slot number from 1):
// raising the slot from level c costs CostFactor x c + BaseCost.
struct HeroUpgradeCost {
    int UpgradeLevel = 0;
    std::vector<int> BaseCostByRarity;
    std::vector<float> CostFactorByRarity;
    std::vector<int> BaseCostByRarity2;
    std::vector<float> CostFactorByRarity2;

    static HeroUpgradeCost Load(ConfigObject& row);
};

// Gain of one upgrade type at slot level L: BonusBase + BonusFactor x (L - 1)
// percent, and (for the *_BASE types) StatBase + StatFactor x (L - 1) flat.
struct HeroUpgradeStat {
    UPGRADE_TYPE CodeName = UPGRADE_TYPE::NONE;
    STAT_TYPE StatType = STAT_TYPE::NONE;  // descriptive; the slot's type picks the stat
    std::vector<float> BonusBase;
    std::vector<float> BonusFactorByRarity;
    float StatBase = 0.0f;
    std::vector<float> StatFactorByRarity;

    static HeroUpgradeStat Load(ConfigObject& row);
};

// Damage percent of an attacking element against each element (100 neutral).
struct TypeEffect {
    ELEMENT Element = ELEMENT::NONE;
    float DmgToFire = 100, DmgToWater = 100, DmgToThunder = 100, DmgToWood = 100;

    static TypeEffect Load(ConfigObject& row);
};

// Weights of the combat point: the sum of each stat times its factor.
struct CombatPointConfig {
    float AtkFactor = 0, HpFactor = 0, DefFactor = 0, CritRateFactor = 0, CritDmgFactor = 0,
          ArmorNegationFactor = 0, DmgReduceFactor = 0, ExtraDmgFactor = 0;

    static CombatPointConfig Load(ConfigObject& row);
};

// A two-colour text gradient (name style by rarity).
struct TextGradient {
    ConfigColor Top;
    ConfigColor Bottom;

    static TextGradient Load(ConfigObject& row);
};
