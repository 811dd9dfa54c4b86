#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// Lines of m_wayNum fan bullets around m_centerAngle, m_nextLineDelay
// apart, m_bulletNum bullets in all.
class SalvixNwayShot : public SalvixBaseShot {
  public:
    int m_wayNum = 5;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
