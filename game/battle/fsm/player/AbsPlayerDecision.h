#pragma once

#include "game/battle/fsm/DecisionFsm.h"

class AbsPlayerController;
class StateParameterPlayer;

namespace Tolvane::FSM::Player {

class AbsPlayerStateController;

// Base of the player unit's decisions; the base decides true.
class AbsPlayerDecision : public DecisionFsm {
  public:
    AbsPlayerController* playerController = nullptr;
    AbsPlayerStateController* stateController = nullptr;
    StateParameterPlayer* statePara = nullptr;

    // Keeps the controller, its unit and the unit's state flags.
    void Init(StateControllerFsm* controller) override;
    bool Decide(StateControllerFsm*) override { return true; }
};

}  // namespace Tolvane::FSM::Player
