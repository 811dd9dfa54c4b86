#pragma once

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseShot.h"

// N-way lines whose centre swings about m_waveCenterAngle by up to
// m_waveRangeSize / 2 with the bullet clock's frame count.
class SalvixWavingNwayShot : public SalvixBaseShot {
  public:
    int m_wayNum = 5;
    float m_waveCenterAngle = 180.0f;
    float m_waveRangeSize = 40.0f;
    float m_waveSpeed = 5.0f;
    float m_betweenAngle = 5.0f;
    float m_nextLineDelay = 0.1f;
    float tmp_angle = 0.0f;  // the running centre before the swing
    bool isRotatitonFollowObj = false;

    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
