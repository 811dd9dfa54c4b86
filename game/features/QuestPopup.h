#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// What the quest popups share: the frame with its title, the close button
// and backdrop, and a fill on every opening.
class QuestPopup : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, BGClose;
    engine::Ref<engine::ui::Text> title;

    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    virtual void Init() = 0;

  protected:
    // The frame, titled by `titleKey`, with `body` inside.
    void BuildFrame(engine::ui::Builder& b, int titleKey, const std::function<void()>& body);
};
