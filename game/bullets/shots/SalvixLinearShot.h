#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// A stream: one bullet at m_angle every m_betweenDelay seconds after
// m_delayFirstWave, m_bulletNum in all.
class SalvixLinearShot : public SalvixBaseShot {
  public:
    float m_betweenDelay = 0.1f;
    float m_delayFirstWave = 0.0f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
