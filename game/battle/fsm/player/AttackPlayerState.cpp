/*
 * Fills the attack state's lists: one action, and one transition to dieState guarded by
 * dieDecision.
 */
#include "game/battle/fsm/player/AttackPlayerState.h"

#include "game/battle/fsm/player/AbsPlayerAction.h"
#include "game/battle/fsm/player/AbsPlayerDecision.h"
#include "game/battle/fsm/player/AbsPlayerStateController.h"

namespace Tolvane::FSM::Player {

void AttackPlayerState::InitAction() {
    actions = {playerStateController->attackAction};
}

void AttackPlayerState::InitTransition() {
    // Clearing the attack flag only pauses Act; it does not leave this state.
    transitions = {
        TransitionFsm{playerStateController->dieDecision, playerStateController->dieState, nullptr}};
}

}  // namespace Tolvane::FSM::Player
