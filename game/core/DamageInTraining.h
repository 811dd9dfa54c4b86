#pragma once

#include "game/config/enums/HERO.h"

// One unit's fight tally in the training duel; the team managers create one
// per unit, the result popups fill the share fields.
struct DamageInTraining {
    int id = 0;  // instance id of an opponent unit; 0 on the player's side
    HERO codeName = HERO::NONE;
    float time = 0.0f;  // real seconds fought
    double totalDamage = 0.0;
    float totalDamagePercent = 0.0f;
    double totalHP = 0.0;  // damage taken
    float hpPercent = 0.0f;
    double dps = 0.0;
    float dpsPercent = 0.0f;
};
