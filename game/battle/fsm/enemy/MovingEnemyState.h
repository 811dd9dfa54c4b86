#pragma once

#include "game/battle/fsm/enemy/AbsEnemyState.h"

namespace Tolvane::FSM::Enemy {

// The first state: the moving action; to idle when the enemy is idle, to die when dead.
class MovingEnemyState : public AbsEnemyState {
  public:
    void InitAction() override;
    void InitTransition() override;
};

}  // namespace Tolvane::FSM::Enemy
