#pragma once

#include "game/battle/fsm/player/AbsPlayerDecision.h"

namespace Tolvane::FSM::Player {

// True while the unit's hit points are 0 or less.
class DieDecision : public AbsPlayerDecision {
  public:
    bool Decide(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Player
