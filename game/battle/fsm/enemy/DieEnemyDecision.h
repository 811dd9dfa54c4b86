#pragma once

#include "game/battle/fsm/enemy/AbsEnemyDecision.h"

namespace Tolvane::FSM::Enemy {

// True on hit points at 0.
class DieEnemyDecision : public AbsEnemyDecision {
  public:
    bool Decide(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Enemy
