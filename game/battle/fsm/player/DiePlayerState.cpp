/*
 * Fills the die state's lists: one action, and one transition back to attackState guarded by
 * attackDecision.
 */
#include "game/battle/fsm/player/DiePlayerState.h"

#include "game/battle/fsm/player/AbsPlayerAction.h"
#include "game/battle/fsm/player/AbsPlayerDecision.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"

namespace Tolvane::FSM::Player {

void DiePlayerState::InitAction() {
    actions = {playerStateController->dieAction};
}

void DiePlayerState::InitTransition() {
    // Hit points are not checked here; a unit still at 0 would return through dieDecision.
    transitions = {
        TransitionFsm{playerStateController->attackDecision, playerStateController->attackState, nullptr}};
}

}  // namespace Tolvane::FSM::Player
