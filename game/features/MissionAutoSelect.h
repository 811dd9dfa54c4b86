#pragma once

#include <vector>

#include "game/config/MissionRequire.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"

// The greedy team pick of the mission hero selection, as a pure function of
// the mission's requirements and the free heroes (in hero code order).
class MissionAutoSelect {
  public:
    struct Candidate {
        HERO code = HERO::NONE;
        RARITY rarity = RARITY::NONE;
        ELEMENT element = ELEMENT::NONE;
        int star = 0;
    };
    struct Pick {
        std::vector<HERO> selected;  // in the order picked (a partial team may hold more than the slots)
        bool rarityMet = false;
        bool starMet = false;
        bool elementMet = false;
        bool isPassAllRequire = false;  // a full team after a full match: the mission may start
        bool notEnoughHeroes = false;   // one slot and no full match: the warning, nothing shown
    };

    MissionAutoSelect() = delete;

    static Pick Select(const MissionRequire& require, const std::vector<Candidate>& candidates);
};
