/*
 * Holds its members by Ref and switches them through Toggle::Apply, raising their events;
 * allowSwitchOff is checked in Toggle::OnPointerClick, not here.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

void ToggleGroup::Add(Toggle* t) {
    for (const Ref<Toggle>& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on) {
    // toggles() returns a separate list, so a listener run by Apply can join or leave the group
    // without disturbing this loop.
    for (Toggle* t : toggles())
        if (t != on && t->isOn()) t->Apply(false, true);
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : toggles()) t->Apply(false, true);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

}  // namespace engine::ui
