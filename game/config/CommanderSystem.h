#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/HeroSystemRows.h"
#include "game/config/enums/STAT_TYPE.h"

class ConfigObject;
class ConfigReader;

// Commander levels and bonuses. A commander's level L starts at 1; every
// per-level array is read at entry L - 1, its last entry past the end.
class CommanderSystem {
  public:
    std::vector<int> ExpNeed;
    std::vector<float> ATK;
    std::vector<float> DEF;
    std::vector<float> HP;
    std::vector<float> CritRate;
    std::vector<float> CritDmg;
    std::vector<float> ArmorNegation;
    std::vector<float> DmgReduction;
    std::vector<float> ExtraDmg;
    // SUPER_STAR_POINT to pass a level; above 0 marks a gated level.
    std::vector<int> LimitBreakCost;
    // Extra stat (percent) the bonus shares spread at a level.
    std::vector<float> TotalExtraStat;
    // GEM price of redistributing the bonus shares.
    std::vector<int> RedistributeCost;
    // STAR_POINT price of one level-up press.
    int LevelUpCost = 0;
    // Exp multipliers of a level-up press and their weights.
    std::vector<float> ExpFactor;
    std::vector<float> ExpChance;
    int ExpBase = 0;
    // Style of each multiplier (the hire board uses the first four too).
    std::vector<TextGradient> ColorByChance;
    // Skeletal animation asset of each commander (Zero, One, Two).
    std::vector<std::string> CommanderAnimations;

    // The commander's bonus of a stat at level L (0 below level 1 and for
    // other stats).
    float GetStatByLevel(STAT_TYPE stat, int level) const;
    float GetTotalExtraStat(int level) const;
    // Exp that completes level L (999999 below level 1).
    int GetExpByLevel(int level) const;
    int GetBreakCostByLevel(int level) const;
    int GetRedistributeCost(int level) const;
    // Running sums of ExpChance, for the level-up draw.
    std::vector<float> GetListChance() const;

    static std::unique_ptr<CommanderSystem> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
