#pragma once

#include "game/battle/fsm/StateControllerFsm.h"

class AbsPlayerController;

namespace Tolvane::FSM::Player {

class AbsPlayerState;
class AbsPlayerAction;
class AbsPlayerDecision;

// The player unit's state machine: appear, attack, die. Made once per unit
// object (its parts are components on the unit's object) and started again
// on every spawn.
class AbsPlayerStateController : public StateControllerFsm {
  public:
    AbsPlayerController* playerController = nullptr;
    AbsPlayerState* appearState = nullptr;
    AbsPlayerState* attackState = nullptr;
    AbsPlayerState* dieState = nullptr;
    AbsPlayerAction* appearAction = nullptr;
    AbsPlayerAction* attackAction = nullptr;
    AbsPlayerAction* dieAction = nullptr;
    AbsPlayerDecision* attackDecision = nullptr;
    AbsPlayerDecision* dieDecision = nullptr;

    // Decisions, actions, then states (which wire their arrays); then isInit.
    // Called once, after playerController is set.
    void Init() override;
    // Ends the state left running by the previous life (so its listeners and
    // effects are released), then makes the appear state current and starts it.
    void StartState() override;
    // Updates the current state while isInit.
    void UpdateState() override;
    // Nothing.
    void EndState() override {}

    // Add and initialise the parts on the unit's object.
    virtual void InitState();
    virtual void InitAction();
    virtual void InitDecision();
};

}  // namespace Tolvane::FSM::Player
