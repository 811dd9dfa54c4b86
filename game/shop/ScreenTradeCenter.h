#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class ShopTabItem;

// The trade centre: tabs of trades, each one reward for a cost, bought
// after a confirmation.
class ScreenTradeCenter : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> closeButton;
    std::vector<engine::Ref<ShopTabItem>> listTab;

    static ScreenTradeCenter* Show(SHOP_TAB shopTab);

    UI_PANEL GetID() const override { return UI_PANEL::TradeCenterScreen; }
    void Build(engine::ui::Builder& b) override;
    // From navigation: the tab it asked for (NOVICE_TRADE by default).
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnAppear(SHOP_TAB shopTab);

    void RegisterEvent() override;
    void UnregisterEvent() override;
};
