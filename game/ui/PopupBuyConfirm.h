/*
 * Declares a confirm panel that is opened with a price: Show and the five-argument OnAppear take
 * the same title, text, button label, Reward and OK action. The layout and the click wiring go
 * into the UIPanel overrides Build, RegisterEvent and UnregisterEvent.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class Reward;
class UIItem;

// A spend confirm: shows what the OK button costs.
class PopupBuyConfirm : public UIPanel {
  public:
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtContent;
    engine::Ref<UIItem> rewardItem;
    engine::Ref<engine::ui::Button> btnOK;
    engine::Ref<engine::ui::Text> txtOK;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnClose2;

    static PopupBuyConfirm* Show(const std::string& title, const std::string& content,
                                 const std::string& buttonText, const Reward& cost,
                                 std::function<void()> okAction);

    UI_PANEL GetID() const override { return UI_PANEL::PopupBuyConfirm; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Declaring this overload hides the base class's OnAppear by name; the using-declaration above
    // keeps the base form callable on this type too.
    void OnAppear(const std::string& title, const std::string& content, const std::string& buttonText,
                  const Reward& cost, std::function<void()> okAction);
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
