#pragma once

#include <string>

class IShotPattern;

// One attack of a unit: a shot pattern, the seconds between two firings and
// the multiplier of the unit's attack value. Templates name the pattern by
// id; the unit's build binds `wave` to the pattern made for that id (none
// while no pattern of that id exists: the attack then never fires).
struct WaveParameter {
    std::string waveId;
    IShotPattern* wave = nullptr;
    float fireRate = 1.0f;
    float damageRate = 1.0f;
};
