#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class UIToggle;

// Toggles of which exactly one is selected.
class UIToggleGroup : public engine::Behaviour {
  public:
    std::vector<engine::Ref<UIToggle>> listToggle;

    // Click sound, then every toggle is switched on exactly when it is the selected one.
    void Select(UIToggle* selected);
};
