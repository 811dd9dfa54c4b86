/*
 * Tracks whether a widget is pressed and picks its tint from that. The state is worked out on each
 * call from the flags and the canvas groups, so a change in a group shows without any notice to
 * the widget.
 */
#include "engine/ui/Selectable.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // Otherwise the widget would still read as pressed once it is made interactable again.
    if (!v) pressed_ = false;
    if (Graphic* g = targetGraphic()) g->SetAllDirty();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
}

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
}

Color Selectable::tint() const {
    switch (state()) {
        case State::Pressed:
            return pressedColor_;
        case State::Disabled:
            return disabled_;
        case State::Normal:
            break;
    }
    return normal_;
}

void Selectable::Awake() {
    // A graphic set before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not tied to IsInteractable, so a press also ends on a widget disabled meanwhile.
    pressed_ = false;
}

}  // namespace engine::ui
