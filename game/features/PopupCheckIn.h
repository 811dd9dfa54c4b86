#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class CheckInPanel;

// The daily check-in alone; a new or returned player gets the tabbed popup.
class PopupCheckIn : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, BGClose;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<CheckInPanel> checkInPanel;

    // Panel 42 (the tabbed one) while the player is a new or returned
    // user, else this one (41).
    static UIPanel* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupCheckIn; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
