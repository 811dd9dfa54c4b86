#pragma once

#include "game/bullets/shots/SalvixCircleShot.h"

// The ring with a gap: angles within m_holeSize / 2 of m_holeCenterAngle
// (taken round the circle) fire nothing.
class SalvixHoleCircleShot : public SalvixCircleShot {
  public:
    float m_holeCenterAngle = 180.0f;
    float m_holeSize = 20.0f;

    void Shoot() override;

  protected:
    bool Skip(float angle) const override;
};
