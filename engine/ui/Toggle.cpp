/*
 * Every state change goes through Apply, which stores the new state before it touches the graphic,
 * the group or the listeners, so code they call back already sees it.
 */
#include "engine/ui/Toggle.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (GameObject* g = graphic()) g->SetActive(on);
    // The group switches the others off before this toggle's own event, and their events fire even
    // when this call does not notify.
    if (on)
        if (ToggleGroup* g = group()) g->NotifyOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGraphic(GameObject* go) {
    graphic_ = go;
    if (go) go->SetActive(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group()) old->Remove(this);
    group_ = g;
    if (g) {
        g->Add(this);
        if (isOn_) g->NotifyOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group() && !group()->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->Remove(this);
}

}  // namespace engine::ui
