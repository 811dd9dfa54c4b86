/*
 * Answers from the attack flag alone; without a statePara the answer is no.
 */
#include "game/battle/fsm/player/AttackDecision.h"

#include "game/battle/StateParameterPlayer.h"

namespace Tolvane::FSM::Player {

bool AttackDecision::Decide(StateControllerFsm*) {
    return statePara && statePara->IsAttack();
}

}  // namespace Tolvane::FSM::Player
