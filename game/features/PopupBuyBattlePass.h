#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The premium pass offer at its store price; buying goes through the store
// and only a verified purchase unlocks the pass.
class PopupBuyBattlePass : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, CloseBG, btnBuy;
    engine::Ref<engine::ui::Text> title, cost;
    bool buying = false;  // a purchase is with the store

    static PopupBuyBattlePass* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupBuyBattlePass; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void Init();
    void Buy();
    // The verified purchase's outcome.
    void Bought(bool granted);
};
