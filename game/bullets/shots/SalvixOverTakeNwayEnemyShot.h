#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// Enemy N-way lines whose speed grows by m_diffSpeed and whose fan turns
// by m_shiftAngle from line to line: line n flies at m_bulletSpeed +
// n·m_diffSpeed, so later lines overtake the earlier ones.
class SalvixOverTakeNwayEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    int m_wayNum = 8;
    float m_centerAngle = 180.0f;
    float m_betweenAngle = 10.0f;
    float m_diffSpeed = 0.5f;
    float m_shiftAngle = 0.0f;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;
    bool m_AimShot = false;
    bool isUseParentAngle = false;
    float angleAnim = 0.0f;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
