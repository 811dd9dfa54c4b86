#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// Rings of m_wayNum positions from angle 0 with a hole of m_holeSize
// degrees about m_holeCenterAngle (aimed at a player unit once a burst with
// m_aiming, moved at random after every ring with m_randomAngle); every
// position, fired or not, counts towards m_bulletNum.
class SalvixHoleCircleEnemyShot : public SalvixBaseEnemyShot {
  public:
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    float m_holeCenterAngle = 180.0f;
    float m_holeSize = 20.0f;
    bool m_randomAngle = false;
    int m_wayNum = 1;
    float m_nextLineDelay = 0.1f;
    bool m_isUseArrayDelay = false;
    std::vector<float> m_arrayDelay;
    bool m_aiming = false;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
