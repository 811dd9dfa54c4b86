/*
 * Binds an enemy state to its controller and follows its transitions.
 */
#include "game/battle/fsm/enemy/AbsEnemyState.h"

#include "game/battle/fsm/DecisionFsm.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

void AbsEnemyState::Init(StateControllerFsm* controller) {
    enemyStateController = dynamic_cast<AbsEnemyStateController*>(controller);
    enemyController = enemyStateController ? enemyStateController->enemyController : nullptr;
    // Comes after both pointers are set, because Bind calls InitAction, which may read them, as
    // DieEnemyState does.
    Bind(controller);
}

void AbsEnemyState::CheckTransitions(StateControllerFsm* controller) {
    if (!controller) return;
    for (const TransitionFsm& t : transitions)
        if (t.decision && t.decision->Decide(controller)) controller->TransitionToState(t.trueState);
}
