#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// A one-button notice; its confirm action runs once when the notice goes,
// however it is closed. A notice without content is not shown.
class PopupNotify : public UIPanel {
  public:
    engine::Ref<engine::ui::Text> ContentLb;
    engine::Ref<engine::ui::Text> ButtonLb;
    engine::Ref<engine::ui::Button> BGInteract;
    engine::Ref<engine::ui::Button> ConfirmButton;
    std::function<void()> onConfirmAction;

    static PopupNotify* Show(const std::string& content, std::function<void()> confirmAction = nullptr,
                             const std::string& customButtonText = "");

    UI_PANEL GetID() const override { return UI_PANEL::PopupNotify; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const std::string& content, std::function<void()> confirmAction,
                  const std::string& customButtonText);
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
