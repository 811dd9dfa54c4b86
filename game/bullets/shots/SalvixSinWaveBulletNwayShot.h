#pragma once

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// N-way lines of bullets that weave about their angle (wave speed and
// range handed to each bullet), starting at pos: the shot's place when
// Shoot ran, or its current place with isUsePosParent.
class SalvixSinWaveBulletNwayShot : public SalvixBaseShot {
  public:
    int m_wayNum = 4;
    float m_centerAngle = 180.0f;
    float m_waveRangeSize = 40.0f;
    float m_waveSpeed = 10.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;
    engine::Vector3 pos;
    bool isUsePosParent = false;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
