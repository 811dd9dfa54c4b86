#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// N-way lines that speed up by m_diffSpeed and turn by m_shiftAngle from
// line to line, so the later lines overtake the earlier ones.
class SalvixOverTakeNwayShot : public SalvixBaseShot {
  public:
    int m_wayNum = 8;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    float m_diffSpeed = 0.5f;
    float m_shiftAngle = 0.0f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
