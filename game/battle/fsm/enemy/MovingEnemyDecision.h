#pragma once

#include "game/battle/fsm/enemy/AbsEnemyDecision.h"

namespace Tolvane::FSM::Enemy {

// True on always (no transition uses it).
class MovingEnemyDecision : public AbsEnemyDecision {
  public:
    bool Decide(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Enemy
