#pragma once

#include <string>
#include <vector>

#include "game/config/HeroConfig.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/STAT_TYPE.h"

class ConfigObject;

// A squad bonus for fielding enough heroes of given elements.
class TeamTactic {
  public:
    std::vector<ELEMENT> ElementTypes;
    std::vector<int> ElementAmount;  // heroes of ElementTypes[i] needed
    std::vector<STAT_TYPE> StatTypes;
    std::vector<float> BonusValues;  // percent, parallel to StatTypes

    // Heroes the tactic needs in all (sum of ElementAmount).
    int TotalUnit() const;
    // The ELEMENT member names of ElementTypes joined by "_" ("FIRE_WATER").
    std::string GetListName() const;
    // "<stat text> +<value>%" per stat, joined by " / ".
    std::string GetListStat(const ConfigTextLookup& text) const;

    static TeamTactic Load(ConfigObject& row);
};
