#pragma once

#include "game/battle/fsm/ActionFsm.h"

class AbsPlayerController;

namespace Tolvane::FSM::Player {

class AbsPlayerStateController;

// Base of the player unit's actions; its steps do nothing.
class AbsPlayerAction : public ActionFsm {
  public:
    AbsPlayerController* playerController = nullptr;
    AbsPlayerStateController* stateController = nullptr;

    // Keeps the controller and its unit.
    void Init(StateControllerFsm* controller) override;
    void StartAction(StateControllerFsm*) override {}
    void EndAction(StateControllerFsm*) override {}
    void Act(StateControllerFsm*) override {}
};

}  // namespace Tolvane::FSM::Player
