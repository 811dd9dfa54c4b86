/*
 * Turns rows of the hero-system table into plain structs, one static Load per row type. Each Load
 * starts from a default-built struct, passes its members to Field under their key names, and
 * returns the result by value, so no state is shared and the loaders can run in any order. The key
 * strings are the table's column names, so renaming one here means renaming it in the table too.
 */
#include "game/config/HeroSystemRows.h"

#include "game/config/ConfigReader.h"

HeroBaseStatConfig HeroBaseStatConfig::Load(ConfigObject& row) {
    HeroBaseStatConfig c;
    row.Field("RarityLevel", c.RarityLevel);
    row.Field("Atk", c.Atk);
    row.Field("Def", c.Def);
    row.Field("Hp", c.Hp);
    row.Field("CritRate", c.CritRate);
    row.Field("CritDmg", c.CritDmg);
    row.Field("ArmorNegation", c.ArmorNegation);
    row.Field("DmgReduce", c.DmgReduce);
    row.Field("ExtraDmg", c.ExtraDmg);
    return c;
}

HeroEvolveConfig HeroEvolveConfig::Load(ConfigObject& row) {
    HeroEvolveConfig c;
    row.Field("EvolveLevel", c.EvolveLevel);
    row.Field("LevelCapByRarity", c.LevelCapByRarity);
    row.Field("UpgradeCapByRarity", c.UpgradeCapByRarity);
    row.Field("UnlockUpgrade", c.UnlockUpgrade);
    row.Field("UnlockUpgrade2", c.UnlockUpgrade2);
    row.Field("UnlockChannel", c.UnlockChannel);
    row.Field("MaterialLevel", c.MaterialLevel);
    row.Field("MaterialCost", c.MaterialCost);
    row.Field("GoldByRarity", c.GoldByRarity);
    row.Field("StoneByRarity", c.StoneByRarity);
    row.Field("RewardByRarity", c.RewardByRarity);
    row.Field("BonusStat", c.BonusStat);
    return c;
}

// The unsuffixed pair and the pair ending in 2 are separate prices. With base 100 and factor 50 at
// a rarity's index, raising the slot from level 3 costs 50 x 3 + 100 = 250.
HeroUpgradeCost HeroUpgradeCost::Load(ConfigObject& row) {
    HeroUpgradeCost c;
    row.Field("UpgradeLevel", c.UpgradeLevel);
    row.Field("BaseCostByRarity", c.BaseCostByRarity);
    row.Field("CostFactorByRarity", c.CostFactorByRarity);
    row.Field("BaseCostByRarity2", c.BaseCostByRarity2);
    row.Field("CostFactorByRarity2", c.CostFactorByRarity2);
    return c;
}

HeroUpgradeStat HeroUpgradeStat::Load(ConfigObject& row) {
    HeroUpgradeStat c;
    row.Field("CodeName", c.CodeName);
    // The three-argument calls pass a fallback equal to the member's own initial value, so a row
    // without flat stats ends up with none, zero and an empty list.
    row.Field("StatType", c.StatType, STAT_TYPE::NONE);
    row.Field("BonusBase", c.BonusBase);
    row.Field("BonusFactorByRarity", c.BonusFactorByRarity);
    row.Field("StatBase", c.StatBase, 0.0f);
    row.Field("StatFactorByRarity", c.StatFactorByRarity, {});
    return c;
}

TypeEffect TypeEffect::Load(ConfigObject& row) {
    TypeEffect c;
    row.Field("Element", c.Element);
    row.Field("DmgToFire", c.DmgToFire);
    row.Field("DmgToWater", c.DmgToWater);
    row.Field("DmgToThunder", c.DmgToThunder);
    row.Field("DmgToWood", c.DmgToWood);
    return c;
}

CombatPointConfig CombatPointConfig::Load(ConfigObject& row) {
    CombatPointConfig c;
    row.Field("AtkFactor", c.AtkFactor);
    row.Field("HpFactor", c.HpFactor);
    row.Field("DefFactor", c.DefFactor);
    row.Field("CritRateFactor", c.CritRateFactor);
    row.Field("CritDmgFactor", c.CritDmgFactor);
    row.Field("ArmorNegationFactor", c.ArmorNegationFactor);
    row.Field("DmgReduceFactor", c.DmgReduceFactor);
    row.Field("ExtraDmgFactor", c.ExtraDmgFactor);
    return c;
}

TextGradient TextGradient::Load(ConfigObject& row) {
    TextGradient g;
    row.Field("Top", g.Top);
    row.Field("Bottom", g.Bottom);
    return g;
}
