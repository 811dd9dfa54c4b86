#pragma once

#include <memory>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBaseEnemyShot.h"

// One bullet homing on a player unit for m_timeHomming seconds, leaving at
// 90 + m_angle towards a unit on the left and 90 - m_angle otherwise.
class SalvixHommingEnemyShot : public SalvixBaseEnemyShot {
  public:
    float m_timeHomming = 2.0f;
    TYPE_FIND_PLAYER typeFindPlayer = TYPE_FIND_PLAYER::NEAREST;
    IObject* enemyController = nullptr;
    std::shared_ptr<IFindPlayer> findPlayer;
    float m_delayFirstWave = 0.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;

  private:
    engine::Routine ShotRoutine();
};
