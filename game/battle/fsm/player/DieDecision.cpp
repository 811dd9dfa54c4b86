/*
 * Compares current hit points with zero; without a playerController the answer is no.
 */
#include "game/battle/fsm/player/DieDecision.h"

#include "game/battle/AbsPlayerController.h"

namespace Tolvane::FSM::Player {

bool DieDecision::Decide(StateControllerFsm*) {
    return playerController && playerController->HpCurrent() <= 0.0;
}

}  // namespace Tolvane::FSM::Player
