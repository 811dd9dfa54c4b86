#pragma once

#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"

// What a hit needs of its target: the damage entry. Enemy bullets reach
// player units through it.
class IHealth {
  public:
    virtual ~IHealth() = default;

    // One hit: atk = the shot's damage value, elementAttack = its element,
    // extraDmg = the shooter's extra-damage stat, isArmorNegation = the hit
    // ignores defence, critDmg = critical bonus in percent (0: not critical),
    // heroShoot = the shooter's code (NONE for enemy shots), id = the
    // instance id of the shooter's object (0 for enemy shots).
    virtual void HP(float atk, ELEMENT elementAttack, float extraDmg, bool isArmorNegation, float critDmg,
                    HERO heroShoot, int id) = 0;
};
