#pragma once

#include "engine/objects/Behaviour.h"

// A developer overlay: a "Reset" button in the top-right corner that
// reloads the current scene.
class ReloadCurrentLevel : public engine::Behaviour {
  public:
    int combo = 0;

  protected:
    void Update() override;
};
