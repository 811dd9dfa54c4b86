/*
 * Binds a state to its controller and unit, then lets the shared Bind do the wiring.
 */
#include "game/battle/fsm/player/AbsPlayerState.h"

#include "game/battle/fsm/DecisionFsm.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"

namespace Tolvane::FSM::Player {

void AbsPlayerState::Init(StateControllerFsm* controller) {
    playerStateController = dynamic_cast<AbsPlayerStateController*>(controller);
    playerController = playerStateController ? playerStateController->playerController : nullptr;
    Bind(controller);
}

void AbsPlayerState::CheckTransitions(StateControllerFsm* controller) {
    if (!controller) return;
    for (const TransitionFsm& t : transitions) {
        // A transition without a decision counts as not holding. If two hold, the controller is
        // asked to switch twice, in list order.
        bool holds = t.decision && t.decision->Decide(controller);
        controller->TransitionToState(holds ? t.trueState : t.falseState);
    }
}

}  // namespace Tolvane::FSM::Player
