/*
 * Holds unconditionally without reading the enemy, so a transition built on it would fire at its
 * first check.
 */
#include "game/battle/fsm/enemy/MovingEnemyDecision.h"

#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/StateParameterEnemy.h"

namespace Tolvane::FSM::Enemy {

bool MovingEnemyDecision::Decide(StateControllerFsm*) {
    return true;
}

}  // namespace Tolvane::FSM::Enemy
