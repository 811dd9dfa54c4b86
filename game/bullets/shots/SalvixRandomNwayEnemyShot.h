#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// An enemy N-way burst whose centre is drawn once a burst, uniformly
// within m_randomRangeSize / 2 of m_randomCenterAngle; homing optional.
class SalvixRandomNwayEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    int m_wayNum = 5;
    float m_randomCenterAngle = 180.0f;
    float m_randomRangeSize = 360.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;
    bool isHomming = false;
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    // The position object of the unit the finder picks now, or nullptr.
    engine::Transform* targetTrans() { return FindTarget(findPlayer.get()); }

  private:
    engine::Routine ShotRoutine();
};
