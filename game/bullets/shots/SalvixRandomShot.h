#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// m_bulletNum bullets in random order of their indexes, each with a uniform
// speed and angle in m_randomCenterAngle ± m_randomRangeSize / 2 (evenly
// distributed: index by index over the range's quarters), uniform waits
// between them.
class SalvixRandomShot : public SalvixBaseShot {
  public:
    float m_randomCenterAngle = 180.0f;
    float m_randomRangeSize = 360.0f;
    float m_randomSpeedMin = 1.0f;
    float m_randomSpeedMax = 3.0f;
    float m_randomDelayMin = 0.01f;
    float m_randomDelayMax = 0.1f;
    bool m_evenlyDistribute = true;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
    std::vector<int> m_order;
};
