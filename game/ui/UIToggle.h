#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIEvent.h"

class UIToggleGroup;

// One choice of a group: while selected its objects show and its event is raised.
class UIToggle : public engine::Behaviour {
  public:
    engine::Ref<UIToggleGroup> group;
    std::vector<engine::Ref<engine::GameObject>> toggleObj;
    engine::ui::UIEvent<> OnToggleEvent;

    // Asks the group to select this toggle.
    void Select();
    // Shows or hides the objects; raises OnToggleEvent when on.
    void Toggle(bool on);
};
