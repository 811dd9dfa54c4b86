#pragma once

#include "game/battle/fsm/enemy/AbsEnemyAction.h"

namespace Tolvane::FSM::Enemy {

// Death of an ordinary enemy: completes the wave's arrivals when it died on
// its way in, raises OnEnemyDie, leaves the battle's enemy list and goes
// back to its pool.
class DieEnemyAction : public AbsEnemyAction {
  public:
    void StartAction(StateControllerFsm* controller) override;
    virtual void KillEnemy();
    // The pooled death effect at the enemy's (x, y, -1).
    virtual void EffectDie();
    virtual void UpdateQuest() {}

  protected:
    // OnEnemyGoneHome when the enemy never arrived.
    void CompleteArrival();
};

// Takes an enemy off the battle's live-enemy list (the rest keep their order).
void RemoveFromEnemyList(AbsEnemyController* enemy);

}  // namespace Tolvane::FSM::Enemy
