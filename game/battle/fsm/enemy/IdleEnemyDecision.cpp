#include "game/battle/fsm/enemy/IdleEnemyDecision.h"

#include "game/battle/AbsEnemyController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/StateParameterEnemy.h"

namespace Tolvane::FSM::Enemy {

bool IdleEnemyDecision::Decide(StateControllerFsm*) {
    return enemyController && enemyController->stateEnemyParameter->IsIdle();
}

}  // namespace Tolvane::FSM::Enemy
