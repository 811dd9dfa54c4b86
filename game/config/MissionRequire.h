#pragma once

#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/RARITY.h"

// The heroes a mission asks for, drawn from its star's requirement row.
struct MissionRequire {
    int slotHero = 0;                        // heroes to send
    int starRequire = 0;                     // star each hero needs at least
    ELEMENT elementRequire = ELEMENT::NONE;  // NONE: any element
    RARITY rarityRequire = RARITY::NONE;     // lowest rarity accepted

    friend bool operator==(const MissionRequire&, const MissionRequire&) = default;
};
