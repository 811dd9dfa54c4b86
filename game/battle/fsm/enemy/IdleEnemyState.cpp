/*
 * Wires the home state: the idle action runs until the die decision holds. The pointers are
 * copied, so the controller must have filled them before.
 */
#include "game/battle/fsm/enemy/IdleEnemyState.h"

#include "game/battle/fsm/enemy/AbsEnemyAction.h"
#include "game/battle/fsm/enemy/AbsEnemyDecision.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

namespace Tolvane::FSM::Enemy {

void IdleEnemyState::InitAction() {
    actions = {enemyStateController->idleAction};
}

void IdleEnemyState::InitTransition() {
    transitions = {TransitionFsm{enemyStateController->dieDecision, enemyStateController->dieState, nullptr}};
}

}  // namespace Tolvane::FSM::Enemy
