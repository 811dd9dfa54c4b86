#pragma once

#include <string>
#include <vector>

#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/FilterType.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/SortBy.h"

class HeroConfig;

// The one filter and sort of hero lists. Owned heroes are listed by code
// (HeroList), so a list stays valid when the collection grows while a screen
// shows it; each hero is looked up afresh when read.
class HeroFilter {
  public:
    HeroFilter() = delete;

    using HeroList = std::vector<HERO>;

    // The elements a filter keeps, in table order; ALL and anything else: {NONE}.
    static std::vector<ELEMENT> ToElement(FilterType filter);
    // The owned heroes of the filter's elements (ALL: all), sorted stably by
    // the key: combat point, rarity or displayed name. The input is not changed.
    static HeroList FilterHero(const HeroList& heroes, FilterType filter, SortBy sort);
    // The collection: enabled novices in table order (isNovice), or enabled
    // heroes grouped by element (CpHigh, CpLow: THUNDER, WOOD, FIRE, WATER,
    // rarity descending / ascending inside) or by rarity (RarityHigh,
    // RarityLow: COMMON up to LEGENDARY, element code descending / ascending
    // inside), or by name; an unknown key gives an empty list.
    static std::vector<const HeroConfig*> FilterHero(const std::vector<const HeroConfig*>& configs,
                                                     bool isNovice, SortBy sort);

    // The displayed name of a hero (its code name's text).
    static std::string DisplayName(HERO hero);
    // The one name order of every language: by Unicode code point (the
    // UTF-8 bytes compared as unsigned), then by code. True when a comes first.
    static bool NameBefore(HERO a, HERO b);
};
