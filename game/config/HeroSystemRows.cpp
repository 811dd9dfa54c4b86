#include "game/config/HeroSystemRows.h"

#include "game/config/ConfigReader.h"

HeroBaseStatConfig HeroBaseStatConfig::Load(ConfigObject& row) {
    HeroBaseStatConfig c;
    c.RarityLevel = row.Get<RARITY_LEVEL>("RarityLevel");
    c.Atk = row.Get<float>("Atk");
    c.Def = row.Get<float>("Def");
    c.Hp = row.Get<float>("Hp");
    c.CritRate = row.Get<float>("CritRate");
    c.CritDmg = row.Get<float>("CritDmg");
    c.ArmorNegation = row.Get<float>("ArmorNegation");
    c.DmgReduce = row.Get<float>("DmgReduce");
    c.ExtraDmg = row.Get<float>("ExtraDmg");
    return c;
}

HeroEvolveConfig HeroEvolveConfig::Load(ConfigObject& row) {
    HeroEvolveConfig c;
    c.EvolveLevel = row.Get<EVOLVE_LEVEL>("EvolveLevel");
    c.LevelCapByRarity = row.GetArray<int>("LevelCapByRarity");
    c.UpgradeCapByRarity = row.GetArray<int>("UpgradeCapByRarity");
    c.UnlockUpgrade = row.Get<int>("UnlockUpgrade");
    c.UnlockUpgrade2 = row.Get<int>("UnlockUpgrade2");
    c.UnlockChannel = row.Get<int>("UnlockChannel");
    c.MaterialLevel = row.Get<EVOLVE_LEVEL>("MaterialLevel");
    c.MaterialCost = row.Get<int>("MaterialCost");
    c.GoldByRarity = row.GetArray<int>("GoldByRarity");
    c.StoneByRarity = row.GetArray<int>("StoneByRarity");
    c.RewardByRarity = row.GetArray<int>("RewardByRarity");
    c.BonusStat = row.Get<float>("BonusStat");
    return c;
}

HeroUpgradeCost HeroUpgradeCost::Load(ConfigObject& row) {
    HeroUpgradeCost c;
    c.UpgradeLevel = row.Get<int>("UpgradeLevel");
    c.BaseCostByRarity = row.GetArray<int>("BaseCostByRarity");
    c.CostFactorByRarity = row.GetArray<float>("CostFactorByRarity");
    c.BaseCostByRarity2 = row.GetArray<int>("BaseCostByRarity2");
    c.CostFactorByRarity2 = row.GetArray<float>("CostFactorByRarity2");
    return c;
}

HeroUpgradeStat HeroUpgradeStat::Load(ConfigObject& row) {
    HeroUpgradeStat c;
    c.CodeName = row.Get<UPGRADE_TYPE>("CodeName");
    c.StatType = row.Get<STAT_TYPE>("StatType", STAT_TYPE::NONE);
    c.BonusBase = row.GetArray<float>("BonusBase");
    c.BonusFactorByRarity = row.GetArray<float>("BonusFactorByRarity");
    c.StatBase = row.Get<float>("StatBase", 0.0f);
    c.StatFactorByRarity = row.GetArray<float>("StatFactorByRarity", {});
    return c;
}

TypeEffect TypeEffect::Load(ConfigObject& row) {
    TypeEffect c;
    c.Element = row.Get<ELEMENT>("Element");
    c.DmgToFire = row.Get<float>("DmgToFire");
    c.DmgToWater = row.Get<float>("DmgToWater");
    c.DmgToThunder = row.Get<float>("DmgToThunder");
    c.DmgToWood = row.Get<float>("DmgToWood");
    return c;
}

CombatPointConfig CombatPointConfig::Load(ConfigObject& row) {
    CombatPointConfig c;
    c.AtkFactor = row.Get<float>("AtkFactor");
    c.HpFactor = row.Get<float>("HpFactor");
    c.DefFactor = row.Get<float>("DefFactor");
    c.CritRateFactor = row.Get<float>("CritRateFactor");
    c.CritDmgFactor = row.Get<float>("CritDmgFactor");
    c.ArmorNegationFactor = row.Get<float>("ArmorNegationFactor");
    c.DmgReduceFactor = row.Get<float>("DmgReduceFactor");
    c.ExtraDmgFactor = row.Get<float>("ExtraDmgFactor");
    return c;
}

TextGradient TextGradient::Load(ConfigObject& row) {
    TextGradient g;
    g.Top = row.Get<ConfigColor>("Top");
    g.Bottom = row.Get<ConfigColor>("Bottom");
    return g;
}
