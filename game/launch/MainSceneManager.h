#pragma once

#include "engine/objects/Behaviour.h"

// The main scene's guard: opened on its own (no event hub, so no splash
// scene ran), it loads SPLASH at once.
class MainSceneManager : public engine::Behaviour {
  protected:
    void Awake() override;
};
