#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

// The press and release of a hold-to-repeat button (level-up, upgrades): a
// component beside the button's image; a short tap raises both and nothing else.
class HoldButton : public engine::Behaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
  public:
    engine::ui::UIEvent<> onPress;
    engine::ui::UIEvent<> onRelease;
    bool interactable = true;

    bool IsPressed() const { return pressed_; }
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

  protected:
    // A button hidden or disabled mid-press counts as released.
    void OnDisable() override;

  private:
    bool pressed_ = false;
};
