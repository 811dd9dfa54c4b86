/*
 * Binds an enemy decision to its controller, unit and state flags, each reached through the one
 * before, so a missing link leaves the rest null.
 */
#include "game/battle/fsm/enemy/AbsEnemyDecision.h"

#include "game/battle/AbsEnemyController.h"
#include "game/battle/StateParameterEnemy.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

void AbsEnemyDecision::Init(StateControllerFsm* controller) {
    stateController = dynamic_cast<AbsEnemyStateController*>(controller);
    enemyController = stateController ? stateController->enemyController : nullptr;
    statePara = enemyController ? enemyController->stateEnemyParameter.get() : nullptr;
    isInit = true;
}
