#pragma once

#include "game/battle/fsm/StateFsm.h"

class AbsEnemyController;
class AbsEnemyStateController;

// Base of an enemy's states.
class AbsEnemyState : public StateFsm {
  public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* enemyStateController = nullptr;

    // Keeps the controller and its unit, InitAction, InitTransition, isInit.
    void Init(StateControllerFsm* controller) override;
    // Every transition of this state in order, to the end even after a
    // switch: trueState only when its decision holds.
    void CheckTransitions(StateControllerFsm* controller) override;
};
