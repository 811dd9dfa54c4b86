#pragma once

#include "game/battle/fsm/player/AbsPlayerState.h"

namespace Tolvane::FSM::Player {

// The attack state: its action, and one way out.
class AttackPlayerState : public AbsPlayerState {
  public:
    void InitAction() override;
    void InitTransition() override;
};

}  // namespace Tolvane::FSM::Player
