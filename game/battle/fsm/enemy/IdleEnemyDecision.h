#pragma once

#include "game/battle/fsm/enemy/AbsEnemyDecision.h"

namespace Tolvane::FSM::Enemy {

// True on the enemy's IsIdle flag.
class IdleEnemyDecision : public AbsEnemyDecision {
  public:
    bool Decide(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Enemy
