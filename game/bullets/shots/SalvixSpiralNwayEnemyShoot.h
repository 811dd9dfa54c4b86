/*
 * Declares the settings and entry points of an enemy fan that turns as it fires, with Init taking
 * the owner, Shoot as the public trigger and a private coroutine for the burst.
 */
#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// An enemy N-way burst whose fan turns by m_shiftAngle every line from
// m_startAngle.
class SalvixSpiralNwayEnemyShoot : public SalvixBaseEnemyShot {
  public:
    IObject* enemyController = nullptr;
    int m_wayNum = 5;
    float m_startAngle = 180.0f;
    // With the defaults the lines are centred on 180, 185, 190 and so on.
    float m_shiftAngle = 5.0f;
    float m_betweenAngle = 5.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
