#pragma once

#include "game/battle/AbsHealthBar.h"

// An enemy's bar: shown on a hit, hidden one second after the last one.
class HealthEnemyBar : public AbsHealthBar {
  public:
    float timeShowHpBar = 0.0f;

    void TakeDamage(double currentHp, double maxHp) override;

  protected:
    void Update() override;
};
