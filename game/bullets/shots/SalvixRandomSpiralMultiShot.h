#pragma once

#include "game/bullets/shots/SalvixRandomSpiralShot.h"

// The random spiral with m_spiralWayNum arms a step.
class SalvixRandomSpiralMultiShot : public SalvixRandomSpiralShot {
  public:
    int m_spiralWayNum = 4;

    void Shoot() override;
};
