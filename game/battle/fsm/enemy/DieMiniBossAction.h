#pragma once

#include "engine/routines/Routine.h"
#include "game/battle/fsm/enemy/DieEnemyAction.h"

namespace Tolvane::FSM::Enemy {

// A mini-boss's death: in the campaign a slow-motion second (time scale
// 0.4, then the scale it found), OnEnemyDie and back to the pool; in the
// element mode the end of the element battle and the boss destroyed.
class DieMiniBossAction : public DieEnemyAction {
  public:
    static constexpr float kSlowMotionScale = 0.4f;

    void StartAction(StateControllerFsm* controller) override;

  private:
    engine::Routine DeathRoutine();
};

}  // namespace Tolvane::FSM::Enemy
