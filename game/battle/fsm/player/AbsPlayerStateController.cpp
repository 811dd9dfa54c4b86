/*
 * Builds the player unit's state machine out of components on the unit's own object and drives it.
 * Init creates and binds the parts once; StartState then begins each life at the appear state, and
 * UpdateState passes each tick to the current state. The parts copy playerController while they
 * are bound, so it must be set before Init.
 */
#include "game/battle/fsm/player/AbsPlayerStateController.h"

#include "engine/objects/GameObject.h"
#include "game/battle/fsm/player/AppearPlayerAction.h"
#include "game/battle/fsm/player/AppearPlayerState.h"
#include "game/battle/fsm/player/AttackDecision.h"
#include "game/battle/fsm/player/AttackPlayerAction.h"
#include "game/battle/fsm/player/AttackPlayerState.h"
#include "game/battle/fsm/player/DieDecision.h"
#include "game/battle/fsm/player/DiePlayerAction.h"
#include "game/battle/fsm/player/DiePlayerState.h"

namespace Tolvane::FSM::Player {

// States come last because their wiring copies pointers to decisions and actions, which would
// still be null in any other order.
void AbsPlayerStateController::Init() {
    InitDecision();
    InitAction();
    InitState();
    isInit = true;
}

void AbsPlayerStateController::InitDecision() {
    attackDecision = gameObject()->AddComponent<AttackDecision>();
    dieDecision = gameObject()->AddComponent<DieDecision>();
    attackDecision->Init(this);
    dieDecision->Init(this);
}

void AbsPlayerStateController::InitAction() {
    appearAction = gameObject()->AddComponent<AppearPlayerAction>();
    attackAction = gameObject()->AddComponent<AttackPlayerAction>();
    dieAction = gameObject()->AddComponent<DiePlayerAction>();
    appearAction->Init(this);
    attackAction->Init(this);
    dieAction->Init(this);
}

// All three are added before the first is initialised, so a transition can name a sibling state,
// such as dieState, that is bound later.
void AbsPlayerStateController::InitState() {
    appearState = gameObject()->AddComponent<AppearPlayerState>();
    attackState = gameObject()->AddComponent<AttackPlayerState>();
    dieState = gameObject()->AddComponent<DiePlayerState>();
    appearState->Init(this);
    attackState->Init(this);
    dieState->Init(this);
}

void AbsPlayerStateController::StartState() {
    RestartAt(appearState);
}

void AbsPlayerStateController::UpdateState() {
    UpdateCurrent();
}

}  // namespace Tolvane::FSM::Player
