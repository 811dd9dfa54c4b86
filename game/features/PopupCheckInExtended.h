#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class CheckInMenu;

// The tabbed check-in of a new or returned player: one tab per kind that
// applies (daily, new user, returned user), the first one open.
class PopupCheckInExtended : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, BGClose;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::RectTransform> ContentContainer, MenuContainer;
    std::vector<std::unique_ptr<CheckInMenu>> menus;  // in tab order
    std::vector<CheckInMenu*> activeMenus;
    CheckInMenu* openningMenu = nullptr;

    static PopupCheckInExtended* Show();

    PopupCheckInExtended();
    ~PopupCheckInExtended() override;
    UI_PANEL GetID() const override { return UI_PANEL::PopupCheckInExtended; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    // The tabs that apply, once a run (at the first opening).
    virtual void CreateMenu();
    void MenuButton_Click(CheckInMenu* caller);
};
