#pragma once

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

// The backdrop of the main field: the current zone's background, swapped
// when a scene finishes loading and when a return ends.
class BackgroundManager : public engine::Behaviour {
  public:
    // Background templates by zone - 1 (THUNDER 0 ... WATER 3).
    std::vector<std::string> backgrounds;
    engine::Ref<engine::GameObject> currentBackground;

    // Destroys the shown background and shows the current zone's at (0, 0, 100).
    void ChangeBackground();

  protected:
    void Start() override;
    void OnDestroy() override;
};
