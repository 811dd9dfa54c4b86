/*
 * Wires the entry state: the moving action runs until the idle or the die decision holds.
 * Decisions and target states are copied as pointers, so they must be set before InitTransition
 * runs.
 */
#include "game/battle/fsm/enemy/MovingEnemyState.h"

#include "game/battle/fsm/enemy/AbsEnemyAction.h"
#include "game/battle/fsm/enemy/AbsEnemyDecision.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

namespace Tolvane::FSM::Enemy {

void MovingEnemyState::InitAction() {
    actions = {enemyStateController->movingAction};
}

void MovingEnemyState::InitTransition() {
    transitions = {
        TransitionFsm{enemyStateController->idleDecision, enemyStateController->idleState, nullptr},
        TransitionFsm{enemyStateController->dieDecision, enemyStateController->dieState, nullptr}};
}

}  // namespace Tolvane::FSM::Enemy
