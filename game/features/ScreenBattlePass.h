#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RecyclingList;
class Text;
}  // namespace engine::ui
class BattlePassStatusBar;

// The battle pass season: its number and time left, the pass's level bar,
// and a list of every level's free and premium rewards that opens at the
// first level with something to claim; a level can be bought for gems and
// the premium pass offered.
class ScreenBattlePass : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, BtnPurchasePremium, btnBuyLvl, btnHelp;
    engine::Ref<engine::ui::Text> currentSeasonLb, timerLb;
    engine::Ref<engine::ui::RecyclingList> itemScrollView;
    engine::Ref<BattlePassStatusBar> statusBar;
    int focusLevel = 0;  // the level the list opened at

    static ScreenBattlePass* Show();

    UI_PANEL GetID() const override { return UI_PANEL::BattlePassScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void Init(bool updateScrollView);
    void ReInit() { Init(false); }
    void UpdateTimer();
    void PurchasePremium();
    void PurchaseLevel();
    void ConfirmPurchaseLevel();
    void ShowHelp();
};
