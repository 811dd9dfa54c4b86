/*
 * Builds an enemy's state machine and restarts it for each life. Init fills the decision and
 * action slots through the concrete controller's setters, then adds the states as components;
 * StartState enters the moving state and UpdateState steps the current one.
 */
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"

#include "engine/objects/GameObject.h"
#include "game/battle/fsm/enemy/DieEnemyState.h"
#include "game/battle/fsm/enemy/IdleEnemyState.h"
#include "game/battle/fsm/enemy/MovingEnemyState.h"
#include "game/battle/fsm/enemy/RemainEnemyState.h"

using namespace Tolvane::FSM::Enemy;

void AbsEnemyStateController::Init() {
    InitDecision();
    InitAction();
    // Last, because initialising a state copies from the slots: DieEnemyState takes dieAction
    // there.
    InitState();
    isInit = true;
}

void AbsEnemyStateController::InitDecision() {
    SetIdleDecision();
    SetDieDecision();
    SetMovingDecision();
    SetAttackDecision();
}

void AbsEnemyStateController::InitAction() {
    SetIdleAction();
    SetDieAction();
    SetMovingAction();
    SetAttackAction();
}

void AbsEnemyStateController::InitState() {
    idleState = gameObject()->AddComponent<IdleEnemyState>();
    movingState = gameObject()->AddComponent<MovingEnemyState>();
    dieState = gameObject()->AddComponent<DieEnemyState>();
    remainState = gameObject()->AddComponent<RemainEnemyState>();
    // All four states exist before the first is initialised, so a transition can point at another
    // state.
    for (StateFsm* s : {static_cast<StateFsm*>(idleState), static_cast<StateFsm*>(movingState),
                        static_cast<StateFsm*>(dieState), remainState})
        s->Init(this);
}

void AbsEnemyStateController::StartState() {
    RestartAt(movingState);
}

void AbsEnemyStateController::UpdateState() {
    UpdateCurrent();
}
