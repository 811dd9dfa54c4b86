/*
 * Binds an enemy action to its controller and unit; a controller of another kind leaves both null,
 * yet isInit is set.
 */
#include "game/battle/fsm/enemy/AbsEnemyAction.h"

#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

namespace Tolvane::FSM::Enemy {

void AbsEnemyAction::Init(StateControllerFsm* controller) {
    stateController = dynamic_cast<AbsEnemyStateController*>(controller);
    enemyController = stateController ? stateController->enemyController : nullptr;
    isInit = true;
}

}  // namespace Tolvane::FSM::Enemy
