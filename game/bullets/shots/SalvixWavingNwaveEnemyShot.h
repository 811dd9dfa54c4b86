/*
 * Declares the enemy form of the swinging fan: public fields that a pattern row can set, Init to
 * choose the finder and Shoot to start the volley.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// Enemy N-way lines whose centre swings within m_waveRangeSize / 2 of
// m_waveCenterAngle with the bullet clock's frame count.
class SalvixWavingNwaveEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    // Left null when m_aiming is off at Init.
    std::shared_ptr<IFindPlayer> findPlayer;
    int m_wayNum = 5;
    float m_waveCenterAngle = 180.0f;
    float m_waveRangeSize = 40.0f;
    float m_waveSpeed = 5.0f;
    float m_betweenAngle = 5.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;
    // Scratch value: the centre before the swing, written anew for each bullet.
    float tmp_angle = 0.0f;
    bool isRotatitonFollowObj = false;
    bool m_aiming = false;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
