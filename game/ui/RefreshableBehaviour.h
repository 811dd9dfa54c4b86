#pragma once

#include "engine/objects/Behaviour.h"

// A component that redraws itself on demand.
class RefreshableBehaviour : public engine::Behaviour {
  public:
    virtual void OnRefresh() = 0;

  protected:
    RefreshableBehaviour() = default;
};
