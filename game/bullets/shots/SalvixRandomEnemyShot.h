#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// An enemy's random scatter: m_bulletNum bullets in random order of their
// indexes, each at a uniform speed and angle in m_randomCenterAngle ±
// m_randomRangeSize / 2 (evenly distributed: index by index over the
// quarters), optionally aimed and homing, random waits apart.
class SalvixRandomEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    float m_randomCenterAngle = 180.0f;
    float m_randomRangeSize = 360.0f;
    float m_randomSpeedMin = 1.0f;
    float m_randomSpeedMax = 3.0f;
    float m_randomDelayMin = 0.01f;
    float m_randomDelayMax = 0.1f;
    bool m_evenlyDistribute = true;
    bool m_aiming = false;
    float m_delayFirstWave = 0.0f;
    bool isHomming = false;
    float m_timeHomming = 0.0f;
    float m_speedHomming = 45.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void AimTarget();
    engine::Transform* targetTrans() { return FindTarget(findPlayer.get()); }

  private:
    engine::Routine ShotRoutine();
    std::vector<int> m_order;
};
