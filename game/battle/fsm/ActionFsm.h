#pragma once

#include "engine/objects/Behaviour.h"

class StateControllerFsm;

// Work that runs while a state is current: started when the state starts,
// acted each step, ended when the state ends.
class ActionFsm : public engine::Behaviour {
  public:
    bool isInit = false;

    virtual void Init(StateControllerFsm* controller) = 0;
    virtual void StartAction(StateControllerFsm* controller) = 0;
    virtual void EndAction(StateControllerFsm* controller) = 0;
    virtual void Act(StateControllerFsm* controller) = 0;

  protected:
    ActionFsm() = default;
};
