#pragma once

#include "game/battle/fsm/player/AbsPlayerDecision.h"

namespace Tolvane::FSM::Player {

// True while the unit's attack flag is set.
class AttackDecision : public AbsPlayerDecision {
  public:
    bool Decide(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Player
