#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// An enemy stream: m_bulletNum single bullets at m_angle (turned with the
// enemy with isUseParentAngle), m_betweenDelay or the delay list apart.
class SalvixLinearEnemyShot : public SalvixBaseEnemyShot {
  public:
    IObject* enemyController = nullptr;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_betweenDelay = 0.1f;
    float m_delayFirstWave = 0.0f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  protected:
    // Fires the stream; lockOn: the lock-on stream's own steps (its start
    // wait, the muzzle's world rotation, AimTarget before each bullet).
    engine::Routine ShotRoutine(bool lockOn);
    virtual void AimTarget() {}
};
