/*
 * Routes pointer clicks through Press, so onClick is raised just while interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine::ui
