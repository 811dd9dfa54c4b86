#pragma once

#include "game/battle/fsm/DecisionFsm.h"

class AbsEnemyController;
class AbsEnemyStateController;
class StateParameterEnemy;

// Base of an enemy's decisions; the base decides true.
class AbsEnemyDecision : public DecisionFsm {
  public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* stateController = nullptr;
    StateParameterEnemy* statePara = nullptr;

    // Keeps the controller, its unit and the unit's state flags.
    void Init(StateControllerFsm* controller) override;
    bool Decide(StateControllerFsm*) override { return true; }
};
