/*
 * Selection goes through the group, which calls Toggle back on the toggles in its list.
 */
#include "game/ui/UIToggle.h"

#include "engine/objects/GameObject.h"
#include "game/ui/UIToggleGroup.h"

void UIToggle::Select() {
    if (group) group->Select(this);
}

void UIToggle::Toggle(bool on) {
    for (auto& obj : toggleObj)
        if (obj) obj->SetActive(on);
    if (on) OnToggleEvent.Invoke();
}
