#pragma once

#include "engine/objects/Behaviour.h"

class StateFsm;

// Drives one unit's state machine: holds the current state and switches
// between states. remainState marks "no change" (empty unless a layer sets
// it).
class StateControllerFsm : public engine::Behaviour {
  public:
    StateFsm* currentState = nullptr;
    StateFsm* remainState = nullptr;
    bool isInit = false;

    virtual void Init() = 0;
    virtual void StartState() = 0;
    virtual void UpdateState() = 0;
    virtual void EndState() = 0;
    // When nextState differs from remainState: ends the current state, makes
    // nextState current and starts it (the current state again restarts it).
    // An empty nextState never becomes current.
    virtual void TransitionToState(StateFsm* nextState);

  protected:
    StateControllerFsm() = default;
    // A new life: ends the state the last one left running (so what its
    // actions hold is released), then makes first current and starts it.
    void RestartAt(StateFsm* first);
    // Updates the current state while isInit.
    void UpdateCurrent();
};
