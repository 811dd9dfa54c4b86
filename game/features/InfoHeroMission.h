#pragma once

#include "game/config/enums/HERO.h"
#include "game/data/Hero.h"

// One owned hero on the mission board, and whether a running mission holds it.
struct InfoHeroMission {
    HERO codeName = HERO::NONE;
    Hero hero;
    bool isDispatched = false;
};
