#pragma once

#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// Fires nothing: Shoot only records the enemy's heading (its z rotation
// minus 90) in m_angle.
class SalvixAheadEnemyShot : public SalvixBaseEnemyShot {
  public:
    IObject* enemyController = nullptr;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
};
