#pragma once

#include "game/battle/fsm/player/AbsPlayerState.h"

namespace Tolvane::FSM::Player {

// The appear state: its action, and one way out.
class AppearPlayerState : public AbsPlayerState {
  public:
    void InitAction() override;
    void InitTransition() override;
};

}  // namespace Tolvane::FSM::Player
