#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "game/battle/fsm/TransitionFsm.h"

class ActionFsm;
class StateControllerFsm;

// One state of a unit's state machine: its actions and its transitions. The
// layers (player, enemy) implement the operations; the shared steps below
// keep their action handling one piece of code.
class StateFsm : public engine::Behaviour {
  public:
    std::vector<ActionFsm*> actions;
    std::vector<TransitionFsm> transitions;
    bool isInit = false;
    bool isStartState = false;

    virtual void Init(StateControllerFsm* controller) = 0;
    virtual void InitAction() = 0;
    virtual void InitTransition() = 0;
    virtual void StartState() = 0;
    virtual void EndState() = 0;
    virtual void UpdateState() = 0;
    virtual void DoActions(StateControllerFsm* controller) = 0;
    virtual void CheckTransitions(StateControllerFsm* controller) = 0;

  protected:
    StateFsm() = default;
    // StartAction on every action in order, then isStartState.
    void StartActions(StateControllerFsm* controller);
    // EndAction on every action in order, then clears isStartState.
    void EndActions(StateControllerFsm* controller);
    // Act on every action in order.
    void ActAll(StateControllerFsm* controller);
};
