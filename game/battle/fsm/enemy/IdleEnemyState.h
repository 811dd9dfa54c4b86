#pragma once

#include "game/battle/fsm/enemy/AbsEnemyState.h"

namespace Tolvane::FSM::Enemy {

// At home: the idle action; to die when dead.
class IdleEnemyState : public AbsEnemyState {
  public:
    void InitAction() override;
    void InitTransition() override;
};

}  // namespace Tolvane::FSM::Enemy
