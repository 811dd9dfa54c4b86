#pragma once

#include "game/bullets/shots/SalvixBaseShot.h"

// All m_bulletNum bullets in one step as fan lines, each line slower by
// m_diffSpeed than the one before (a speed of 0 or less is raised by steps
// of |m_diffSpeed| until it is positive).
class SalvixSpreadNwayShot : public SalvixBaseShot {
  public:
    int m_wayNum = 8;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    float m_diffSpeed = 0.5f;

    void Shoot() override;
};
