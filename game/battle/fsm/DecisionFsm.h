#pragma once

#include "engine/objects/Behaviour.h"

class StateControllerFsm;

// Tells whether a transition of the current state is taken.
class DecisionFsm : public engine::Behaviour {
  public:
    bool isInit = false;

    virtual void Init(StateControllerFsm* controller) = 0;
    virtual bool Decide(StateControllerFsm* controller) = 0;

  protected:
    DecisionFsm() = default;
};
