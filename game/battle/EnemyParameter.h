#pragma once

#include "game/config/enums/ELEMENT.h"

// An enemy's combat values for its current life.
class EnemyParameter {
  public:
    // Read freely; write with SetHpCurrent, TakeDamage or Init so that the
    // step's packed target lists see the change.
    float HpCurrent = 0.0f;
    float hpMax = 0.0f;
    float damage = 0.0f;
    float defense = 0.0f;
    ELEMENT element = ELEMENT::NONE;

    float HpMax() const { return hpMax; }
    float Damage() const { return damage; }
    float Defense() const { return defense; }
    ELEMENT Element() const { return element; }

    // Full hit points of hp and the other values.
    void Init(float hp, float dmg, float def, ELEMENT elem);
    // Hit points down by d, never below 0.
    void TakeDamage(float d);
    void SetHpCurrent(float hp);
};
