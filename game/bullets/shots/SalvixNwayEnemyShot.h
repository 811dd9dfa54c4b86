#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"
#include "game/config/enums/TYPE_FIND_PLAYER.h"

class IFindPlayer;

// The enemy fan: bursts of lines of m_wayNum bullets around m_centerAngle
// (90 points at the squad), line after line until m_bulletNum bullets have
// left; late lines hand their lateness to their bullets as a time offset.
class SalvixNwayEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    int m_wayNum = 5;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;  // empty: no wait
    bool isHomming = false;
    float m_timeHomming = 2.0f;
    float speedHomming = 90.0f;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    // Starts one burst on the pattern's own object.
    void Shoot() override;
    // The transform of the player unit the finder picks now, or nullptr.
    engine::Transform* targetTrans();

  private:
    engine::Routine ShotRoutine();
    float Centre() const;
};
