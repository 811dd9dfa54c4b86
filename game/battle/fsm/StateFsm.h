#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "game/battle/fsm/TransitionFsm.h"

class ActionFsm;
class StateControllerFsm;

// One state of a unit's state machine: its actions and its transitions. The
// steps every layer shares live here; a layer keeps its controller and unit
// in Init (then calls Bind) and decides how transitions are followed.
class StateFsm : public engine::Behaviour {
  public:
    std::vector<ActionFsm*> actions;
    std::vector<TransitionFsm> transitions;
    bool isInit = false;
    bool isStartState = false;

    virtual void Init(StateControllerFsm* controller) = 0;
    // Fill actions and transitions; nothing here.
    virtual void InitAction() {}
    virtual void InitTransition() {}
    // StartAction on every action in order, then isStartState.
    virtual void StartState();
    // EndAction on every action in order, then clears isStartState.
    virtual void EndState();
    // While isInit: the actions, then the transitions.
    virtual void UpdateState();
    // Act on every action in order.
    virtual void DoActions(StateControllerFsm* controller);
    virtual void CheckTransitions(StateControllerFsm* controller) = 0;

  protected:
    StateFsm() = default;
    // Keeps the controller for the steps, then InitAction, InitTransition, isInit.
    void Bind(StateControllerFsm* controller);

  private:
    StateControllerFsm* owner_ = nullptr;
};
