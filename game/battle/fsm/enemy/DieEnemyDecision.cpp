/*
 * Decides that an enemy is dead once its hit points are 0 or below; without a unit the answer is
 * false.
 */
#include "game/battle/fsm/enemy/DieEnemyDecision.h"

#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/StateParameterEnemy.h"

namespace Tolvane::FSM::Enemy {

bool DieEnemyDecision::Decide(StateControllerFsm*) {
    return enemyController && enemyController->enemyParameter->HpCurrent <= 0;
}

}  // namespace Tolvane::FSM::Enemy
