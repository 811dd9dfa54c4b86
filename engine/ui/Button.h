#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A clickable widget: a press and release on it (without the drag going to
// another handler) raises onClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;

    UIEvent<> onClick;

    // Raises onClick as a click would (nothing when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine::ui
