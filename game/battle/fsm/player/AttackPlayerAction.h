#pragma once

#include "game/battle/fsm/player/AbsPlayerAction.h"

namespace Tolvane::FSM::Player {

// While attacking: the attack controller's timing each fixed step.
class AttackPlayerAction : public AbsPlayerAction {
  public:
    // The attack controller's tick, unless returning or not attacking.
    void Act(StateControllerFsm* controller) override;
    // Stops firing, clears the attack flag, switches a beam's box off, idle.
    void EndAction(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Player
