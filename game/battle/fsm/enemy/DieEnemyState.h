#pragma once

#include "game/battle/fsm/enemy/AbsEnemyState.h"

namespace Tolvane::FSM::Enemy {

// Dead: the die action; no way out.
class DieEnemyState : public AbsEnemyState {
  public:
    void InitAction() override;
    void InitTransition() override;
};

}  // namespace Tolvane::FSM::Enemy
