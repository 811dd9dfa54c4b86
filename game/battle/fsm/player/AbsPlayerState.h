#pragma once

#include "game/battle/fsm/StateFsm.h"

class AbsPlayerController;

namespace Tolvane::FSM::Player {

class AbsPlayerStateController;

// Base of the player unit's states.
class AbsPlayerState : public StateFsm {
  public:
    AbsPlayerController* playerController = nullptr;
    AbsPlayerStateController* playerStateController = nullptr;

    // Keeps the controller and its unit, InitAction, InitTransition, isInit.
    void Init(StateControllerFsm* controller) override;
    // Every transition of this state in order, to the end even after a
    // switch: trueState when its decision holds, else falseState (empty
    // states are ignored by the controller).
    void CheckTransitions(StateControllerFsm* controller) override;
};

}  // namespace Tolvane::FSM::Player
