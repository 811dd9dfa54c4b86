/*
 * Declares the popup that re-rolls the double-reward flags, with one pair of handlers for the
 * video and one for the gems.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class ScreenElement;

// The re-roll of today's double-reward flags: for a watched video or 10 GEM.
class PopupElementRefreshX2Reward : public UIPanel {
  public:
    // In GEM; used for both the button's label and the confirmation.
    static constexpr int price = 10;

    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnWatchAds, btnUseDiamons;
    // Set by OnAppear; it can be null later, so test it before each use.
    engine::Ref<ScreenElement> screenElement;

    static PopupElementRefreshX2Reward* Show(ScreenElement* screen);
    UI_PANEL GetID() const override { return UI_PANEL::PopupElementRefreshX2Reward; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(ScreenElement* screen);
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void OnClickBoost();
    void OnAdsComplete();
    void OnClickCompleteNow();
    void OnCompleteNow();
};
