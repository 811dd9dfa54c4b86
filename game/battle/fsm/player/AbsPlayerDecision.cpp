/*
 * Binds a decision to its controller, unit and state flags, each null when the one before it is
 * missing. The flags pointer does not own them and is read once, so they must exist before Init.
 */
#include "game/battle/fsm/player/AbsPlayerDecision.h"

#include "game/battle/AbsPlayerController.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"

namespace Tolvane::FSM::Player {

void AbsPlayerDecision::Init(StateControllerFsm* controller) {
    stateController = dynamic_cast<AbsPlayerStateController*>(controller);
    playerController = stateController ? stateController->playerController : nullptr;
    statePara = playerController ? playerController->statePlayerParameter.get() : nullptr;
    isInit = true;
}

}  // namespace Tolvane::FSM::Player
