#pragma once

#include "engine/objects/GameObject.h"
#include "game/battle/fsm/enemy/AbsEnemyStateController.h"
#include "game/battle/fsm/enemy/DieEnemyDecision.h"
#include "game/battle/fsm/enemy/IdleEnemyAction.h"
#include "game/battle/fsm/enemy/IdleEnemyDecision.h"
#include "game/battle/fsm/enemy/MovingEnemyDecision.h"

// An enemy state controller whose die and moving actions are TDie and
// TMoving; the decisions and the idle action are every enemy's. No attack
// state or decision.
template <typename TDie, typename TMoving>
class EnemyStateControllerWith : public AbsEnemyStateController {
  public:
    void SetIdleDecision() override { Add<Tolvane::FSM::Enemy::IdleEnemyDecision>(idleDecision); }
    void SetDieDecision() override { Add<Tolvane::FSM::Enemy::DieEnemyDecision>(dieDecision); }
    void SetMovingDecision() override { Add<Tolvane::FSM::Enemy::MovingEnemyDecision>(movingDecision); }
    void SetAttackDecision() override {}
    void SetIdleAction() override { Add<Tolvane::FSM::Enemy::IdleEnemyAction>(idleAction); }
    void SetDieAction() override { Add<TDie>(dieAction); }
    void SetMovingAction() override { Add<TMoving>(movingAction); }
    void SetAttackAction() override {}

  private:
    // Adds the part to the enemy's object, stores it in its slot and initialises it.
    template <typename T, typename Slot>
    void Add(Slot*& slot) {
        T* part = gameObject()->template AddComponent<T>();
        slot = part;
        part->Init(this);
    }
};
