/*
 * Holds a unit's eight stats as floats and weighs them into one combat point figure. The overload
 * without arguments fetches the loaded weights and hands them to the other, which does the sum.
 */
#include "game/battle/HeroBaseStat.h"

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"

// Assigns over the same object, so holders of a shared pointer to it see the zeros.
void HeroBaseStat::ClearData() {
    *this = HeroBaseStat();
}

double HeroBaseStat::GetStatByType(STAT_TYPE type) const {
    switch (type) {
        case STAT_TYPE::ATK:
            return ATK;
        case STAT_TYPE::DEF:
            return DEF;
        case STAT_TYPE::HP:
            return HP;
        case STAT_TYPE::CRIT_RATE:
            return CritRate;
        case STAT_TYPE::CRIT_DMG:
            return CritDmg;
        case STAT_TYPE::ARMOR_NEGATION:
            return ArmorNegation;
        case STAT_TYPE::DMG_REDUCE:
            return DmgReduce;
        case STAT_TYPE::EXTRA_DMG:
            return ExtraDmg;
        default:
            return 0.0;
    }
}

double HeroBaseStat::GetCombatPoint() const {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->HeroSystemCfg) return 0.0;
    return GetCombatPoint(cfg->HeroSystemCfg->CombatPointCfg);
}

double HeroBaseStat::GetCombatPoint(const CombatPointConfig& c) const {
    // Every partial sum is a float: the screens compare these exact values.
    float sum = ATK * c.AtkFactor;
    // The order of these steps is part of the result, since float sums round at each one: 16777216
    // + 1 + 1 stays 16777216, while 16777216 + 2 gives 16777218.
    sum = sum + HP * c.HpFactor;
    sum = sum + DEF * c.DefFactor;
    sum = sum + CritRate * c.CritRateFactor;
    sum = sum + CritDmg * c.CritDmgFactor;
    sum = sum + ArmorNegation * c.ArmorNegationFactor;
    sum = sum + DmgReduce * c.DmgReduceFactor;
    sum = sum + ExtraDmg * c.ExtraDmgFactor;
    return static_cast<double>(sum);
}
