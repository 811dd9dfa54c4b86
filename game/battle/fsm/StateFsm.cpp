#include "game/battle/fsm/StateFsm.h"

#include "game/battle/fsm/ActionFsm.h"

void StateFsm::StartActions(StateControllerFsm* controller) {
    for (ActionFsm* a : actions)
        if (a) a->StartAction(controller);
    isStartState = true;
}

void StateFsm::EndActions(StateControllerFsm* controller) {
    for (ActionFsm* a : actions)
        if (a) a->EndAction(controller);
    isStartState = false;
}

void StateFsm::ActAll(StateControllerFsm* controller) {
    for (ActionFsm* a : actions)
        if (a) a->Act(controller);
}
