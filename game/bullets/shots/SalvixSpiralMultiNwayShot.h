#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// Per line m_spiralWayNum arms round the circle, each a fan of m_wayNum,
// turning by m_shiftAngle a line, m_nextLineDelay apart.
class SalvixSpiralMultiNwayShot : public SalvixBaseShot {
  public:
    int m_spiralWayNum = 4;
    int m_wayNum = 5;
    float m_startAngle = 180.0f;
    float m_shiftAngle = 5.0f;
    float m_betweenAngle = 5.0f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
