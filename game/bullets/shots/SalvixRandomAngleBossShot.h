#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// A boss's stream of m_bulletNum bullets, each at 180 plus a random offset
// in angleRangle, random waits of up to m_betweenDelay apart.
class SalvixRandomAngleBossShot : public SalvixBaseEnemyShot {
  public:
    engine::Vector2 angleRangle;  // lowest and highest offset, degrees
    float m_betweenDelay = 0.1f;
    IObject* enemyController = nullptr;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
