#pragma once

#include "engine/objects/Behaviour.h"

// A component that shows localized text and re-reads it on demand.
class LocalizeBehaviour : public engine::Behaviour {
  public:
    virtual void OnLocalize() = 0;

  protected:
    LocalizeBehaviour() = default;
};
