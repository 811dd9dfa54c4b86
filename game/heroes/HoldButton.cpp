/*
 * Pairs an onPress with a single onRelease: pressed_ blocks a second press, and the first of
 * pointer-up or OnDisable ends it.
 */
#include "game/heroes/HoldButton.h"

void HoldButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (!interactable || pressed_) return;
    pressed_ = true;
    onPress.Invoke();
}

void HoldButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    onRelease.Invoke();
}

void HoldButton::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    onRelease.Invoke();
}
