/*
 * Runs a state's actions and transitions for its controller. Bind must come first, since it stores
 * the controller the actions receive.
 */
#include "game/battle/fsm/StateFsm.h"

#include "game/battle/fsm/ActionFsm.h"

void StateFsm::Bind(StateControllerFsm* controller) {
    owner_ = controller;
    InitAction();
    InitTransition();
    isInit = true;
}

void StateFsm::StartState() {
    for (ActionFsm* a : actions)
        if (a) a->StartAction(owner_);
    isStartState = true;
}

void StateFsm::EndState() {
    for (ActionFsm* a : actions)
        if (a) a->EndAction(owner_);
    isStartState = false;
}

void StateFsm::UpdateState() {
    if (!isInit) return;
    // Actions run before transitions, so decisions see what this step's actions changed.
    DoActions(owner_);
    CheckTransitions(owner_);
}

void StateFsm::DoActions(StateControllerFsm* controller) {
    for (ActionFsm* a : actions)
        if (a) a->Act(controller);
}
