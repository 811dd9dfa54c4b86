#pragma once

#include "engine/objects/Behaviour.h"

// A developer overlay: "Next" and "Back" buttons that step through the
// scenes in build order (Next after the last goes to scene 1, Back from
// scene 1 or below goes to the last).
class SceneLoader : public engine::Behaviour {
  protected:
    void Update() override;
};
