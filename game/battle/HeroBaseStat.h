#pragma once

#include "game/config/enums/STAT_TYPE.h"

struct CombatPointConfig;

// The eight fighting stats of a hero or novice, in STAT_TYPE order. Holders
// share one record by reference (std::shared_ptr), so a recomputation in
// place is seen by all of them. A new record holds 0 everywhere.
class HeroBaseStat {
  public:
    float ATK = 0.0f;
    float DEF = 0.0f;
    float HP = 0.0f;
    float CritRate = 0.0f;       // percent points
    float CritDmg = 0.0f;        // percent
    float ArmorNegation = 0.0f;  // percent points
    float DmgReduce = 0.0f;      // percent
    float ExtraDmg = 0.0f;       // percent

    // All eight stats to 0.
    void ClearData();
    // The stat of that type, widened; 0 for NONE, TOTAL or any other value.
    double GetStatByType(STAT_TYPE type) const;
    // With the hero-system configuration's CombatPointCfg (0 while no
    // configuration is loaded).
    double GetCombatPoint() const;
    // The weighted sum ATK, HP, DEF, CritRate, CritDmg, ArmorNegation,
    // DmgReduce, ExtraDmg, added left to right in single precision; only the
    // final sum is widened. Never rounded.
    double GetCombatPoint(const CombatPointConfig& cfg) const;
};
