/*
 * Answers the enemy's idle flag, or false when no state flags are bound.
 */
#include "game/battle/fsm/enemy/IdleEnemyDecision.h"

#include "game/battle/StateParameterEnemy.h"

namespace Tolvane::FSM::Enemy {

bool IdleEnemyDecision::Decide(StateControllerFsm*) {
    return statePara && statePara->IsIdle();
}

}  // namespace Tolvane::FSM::Enemy
