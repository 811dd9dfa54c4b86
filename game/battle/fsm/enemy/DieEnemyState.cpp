/*
 * Makes dying a final state: it runs the controller's dieAction and has no transitions, so
 * CheckTransitions finds no way out.
 */
#include "game/battle/fsm/enemy/DieEnemyState.h"

#include "game/battle/fsm/enemy/AbsEnemyAction.h"
#include "game/battle/fsm/enemy/AbsEnemyDecision.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

namespace Tolvane::FSM::Enemy {

void DieEnemyState::InitAction() {
    actions = {enemyStateController->dieAction};
}

void DieEnemyState::InitTransition() {
    transitions.clear();
}

}  // namespace Tolvane::FSM::Enemy
