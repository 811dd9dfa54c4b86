#pragma once

#include "game/battle/fsm/enemy/AbsEnemyState.h"

namespace Tolvane::FSM::Enemy {

// The stay marker: no actions, no transitions.
class RemainEnemyState : public AbsEnemyState {};

}  // namespace Tolvane::FSM::Enemy
