#pragma once

#include "game/battle/fsm/ActionFsm.h"

class AbsEnemyController;
class AbsEnemyStateController;

namespace Tolvane::FSM::Enemy {

// Base of an enemy's actions; its steps do nothing.
class AbsEnemyAction : public ActionFsm {
  public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* stateController = nullptr;

    // Keeps the controller and its unit.
    void Init(StateControllerFsm* controller) override;
    void StartAction(StateControllerFsm*) override {}
    void EndAction(StateControllerFsm*) override {}
    void Act(StateControllerFsm*) override {}
};

}  // namespace Tolvane::FSM::Enemy
