/*
 * Fills the appear state's lists from the shared state controller: one action, and one transition
 * to attackState guarded by attackDecision.
 */
#include "game/battle/fsm/player/AppearPlayerState.h"

#include "game/battle/fsm/player/AbsPlayerAction.h"
#include "game/battle/fsm/player/AbsPlayerDecision.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"

namespace Tolvane::FSM::Player {

void AppearPlayerState::InitAction() {
    // Assignment replaces the list, so a repeated call adds no duplicate.
    actions = {playerStateController->appearAction};
}

void AppearPlayerState::InitTransition() {
    transitions = {
        TransitionFsm{playerStateController->attackDecision, playerStateController->attackState, nullptr}};
}

}  // namespace Tolvane::FSM::Player
