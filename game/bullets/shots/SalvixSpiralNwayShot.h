#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// Fan lines of m_wayNum whose centre turns by m_shiftAngle a line from
// m_startAngle, m_nextLineDelay apart.
class SalvixSpiralNwayShot : public SalvixBaseShot {
  public:
    int m_wayNum = 5;
    float m_startAngle = 180.0f;
    float m_shiftAngle = 5.0f;
    float m_betweenAngle = 5.0f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
