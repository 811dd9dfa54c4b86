#pragma once

#include "game/battle/fsm/StateControllerFsm.h"

class AbsEnemyController;
class AbsEnemyState;
class AbsEnemyDecision;
namespace Tolvane::FSM::Enemy {
class AbsEnemyAction;
}

// An enemy's state machine: moving (the first state), idle, die, and the
// stay marker. Concrete controllers choose the actions and decisions; made
// once per enemy object and started again on every spawn.
class AbsEnemyStateController : public StateControllerFsm {
  public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyState* idleState = nullptr;
    AbsEnemyState* movingState = nullptr;
    AbsEnemyState* dieState = nullptr;
    AbsEnemyState* attackState = nullptr;  // no transition leads here
    Tolvane::FSM::Enemy::AbsEnemyAction* idleAction = nullptr;
    Tolvane::FSM::Enemy::AbsEnemyAction* movingAction = nullptr;
    Tolvane::FSM::Enemy::AbsEnemyAction* dieAction = nullptr;
    Tolvane::FSM::Enemy::AbsEnemyAction* attackAction = nullptr;
    AbsEnemyDecision* idleDecision = nullptr;
    AbsEnemyDecision* dieDecision = nullptr;
    AbsEnemyDecision* movingDecision = nullptr;
    AbsEnemyDecision* attackDecision = nullptr;

    // Decisions, actions, then the states (the remain state becomes
    // remainState); then isInit. Called once, after enemyController is set.
    void Init() override;
    // Ends the state left running by the previous life, then makes the
    // moving state current and starts it.
    void StartState() override;
    // Updates the current state while isInit.
    void UpdateState() override;
    void EndState() override {}

    virtual void InitState();
    virtual void InitAction();
    virtual void InitDecision();
    // Each adds the component of the concrete controller's choice to the
    // enemy's object, stores it in its slot and initialises it.
    virtual void SetIdleDecision() = 0;
    virtual void SetDieDecision() = 0;
    virtual void SetMovingDecision() = 0;
    virtual void SetAttackDecision() = 0;
    virtual void SetIdleAction() = 0;
    virtual void SetDieAction() = 0;
    virtual void SetMovingAction() = 0;
    virtual void SetAttackAction() = 0;

  protected:
    AbsEnemyStateController() = default;
};
