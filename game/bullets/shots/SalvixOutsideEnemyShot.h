#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// Bullets appearing at random places of a world rectangle (RangeX by
// RangeY) and flying at m_angle, random waits from timeBetween apart.
class SalvixOutsideEnemyShot : public SalvixBaseEnemyShot {
  public:
    engine::Vector2 RangeX;       // lowest and highest x
    engine::Vector2 RangeY;       // lowest and highest y
    engine::Vector2 timeBetween;  // shortest and longest wait
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine IShoot();
};
