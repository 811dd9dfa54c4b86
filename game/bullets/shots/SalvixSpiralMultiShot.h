#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// m_spiralWayNum arms spaced evenly round the circle, one bullet each a
// step, turning by m_shiftAngle a step, m_betweenDelay apart.
class SalvixSpiralMultiShot : public SalvixBaseShot {
  public:
    int m_spiralWayNum = 4;
    float m_startAngle = 180.0f;
    float m_shiftAngle = 5.0f;
    float m_betweenDelay = 0.2f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
