#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class ShopTabController;
class UILabel;

// The black market: today's draw of covered cells, the refreshes by ad
// left today (offered once every cell is revealed) and the time until the
// next day's draw.
class ScreenBlackMarket : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<ShopTabController> controller;
    engine::Ref<UILabel> refreshCountLb;
    engine::Ref<UILabel> refreshTimerLb;
    engine::Ref<engine::ui::Button> adsButton;

    static ScreenBlackMarket* Show();

    UI_PANEL GetID() const override { return UI_PANEL::BlackMarketScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    // One cell per pack of the draw, then the reveal check and the timer.
    void Init();
    // The ad button only when every cell is revealed and refreshes are left.
    void CheckReveal();
    // The time until the next local midnight.
    void UpdateTimer();
    // The ad button: a watched ad draws again (checked again when it ends).
    void WatchAds();
    // The ad's end: the new draw, when still allowed.
    static void OnAdsComplete();

    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    void Redraw();
};
