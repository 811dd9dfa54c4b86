/*
 * Binds an action to its controller and unit; with another kind of controller both pointers stay
 * null, though isInit is still set.
 */
#include "game/battle/fsm/player/AbsPlayerAction.h"

#include "game/battle/fsm/player/AbsPlayerStateController.h"

namespace Tolvane::FSM::Player {

void AbsPlayerAction::Init(StateControllerFsm* controller) {
    stateController = dynamic_cast<AbsPlayerStateController*>(controller);
    playerController = stateController ? stateController->playerController : nullptr;
    isInit = true;
}

}  // namespace Tolvane::FSM::Player
