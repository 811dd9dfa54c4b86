#pragma once

#include <cstdint>
#include <functional>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}

// The frame the hero popups share: a dimmed backdrop and a box with a close
// button, both closing the popup while it is open.
class HeroPopup : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> BGInteract;
    engine::Ref<engine::ui::Button> closeButton;

    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    // The root canvas, a scale-in entrance, the backdrop and a box of
    // width x height whose children `content` builds; the close button last.
    void BuildFrame(engine::ui::Builder& b, float width, float height, const std::function<void()>& content);
};
