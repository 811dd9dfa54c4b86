#pragma once

#include "game/battle/AbsEnemyController.h"

// The concrete class of every enemy template: steps the state machine, then
// its attacks while it lives and has damage.
class NormalEnemyController : public AbsEnemyController {
  public:
    void UpdateState() override;
};
