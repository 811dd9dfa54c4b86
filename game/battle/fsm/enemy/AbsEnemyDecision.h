#pragma once

#include "game/battle/fsm/DecisionFsm.h"

class AbsEnemyController;
class AbsEnemyStateController;

// Base of an enemy's decisions; the base decides true. The enemy's state
// flags come with the enemy unit.
class AbsEnemyDecision : public DecisionFsm {
  public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* stateController = nullptr;

    // Keeps the controller and its unit.
    void Init(StateControllerFsm* controller) override;
    bool Decide(StateControllerFsm*) override { return true; }
};
