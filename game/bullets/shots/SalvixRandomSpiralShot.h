#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// A spiral whose bullet i flies at a uniform angle within
// m_randomRangeSize / 2 of m_startAngle + m_shiftAngle·i, at a uniform
// speed, with uniform waits between bullets; with m_spiralWayNum arms
// (SalvixRandomSpiralMultiShot) every step fires one bullet per arm.
class SalvixRandomSpiralShot : public SalvixBaseShot {
  public:
    float m_startAngle = 180.0f;
    float m_shiftAngle = 5.0f;
    float m_randomRangeSize = 30.0f;
    float m_randomSpeedMin = 1.0f;
    float m_randomSpeedMax = 3.0f;
    float m_randomDelayMin = 0.01f;
    float m_randomDelayMax = 0.1f;

    void Shoot() override;

  protected:
    engine::Routine ShotRoutine(int arms);
};
