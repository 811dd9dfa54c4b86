#include "game/battle/fsm/StateControllerFsm.h"

#include "game/battle/fsm/StateFsm.h"

void StateControllerFsm::TransitionToState(StateFsm* nextState) {
    if (nextState == remainState) return;
    // A layer with a marker state could be handed an empty state; it has
    // nowhere to go, so it stays.
    if (!nextState) return;
    if (currentState) currentState->EndState();
    currentState = nextState;
    currentState->StartState();
}

void StateControllerFsm::RestartAt(StateFsm* first) {
    if (currentState && currentState != remainState && currentState->isStartState) currentState->EndState();
    currentState = first;
    if (currentState) currentState->StartState();
}

void StateControllerFsm::UpdateCurrent() {
    if (isInit && currentState) currentState->UpdateState();
}
