#pragma once

#include <string>

class IShotPattern;

// One attack of an enemy template: its shot pattern, seconds between two
// firings and the multiplier of the enemy's damage.
struct WaveEnemyParameter {
    std::string id;  // the pattern id the template names
    IShotPattern* wave = nullptr;
    float fireRate = 1.0f;
    float damageRate = 1.0f;
};
