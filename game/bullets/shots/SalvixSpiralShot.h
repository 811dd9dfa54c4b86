#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// One bullet at a time, each turned m_shiftAngle further from m_startAngle,
// m_betweenDelay apart.
class SalvixSpiralShot : public SalvixBaseShot {
  public:
    float m_startAngle = 180.0f;
    float m_shiftAngle = 5.0f;
    float m_betweenDelay = 0.2f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
