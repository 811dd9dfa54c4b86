#pragma once

#include "engine/objects/Ref.h"
#include "game/core/BossBarSlot.h"
#include "game/features/MainBottomPanel.h"
#include "game/features/MainBuffs.h"
#include "game/features/MainDamageBoard.h"
#include "game/features/MainSideColumn.h"
#include "game/features/MainSlideMenu.h"
#include "game/features/MainStageHeader.h"
#include "game/ui/IMainMenu.h"
#include "game/ui/UIPanel.h"

class AnnouncementBar;
class BattlePassStatusBar;

// The heads-up screen over the campaign, made of its parts: the stage header
// (player level, stage and record, stage bar), the timer column (rush, auto
// play, boost, premium), the damage board, the production panel, the side
// column (return and side buttons) and the slide-out menu. It also owns one
// rule: the rush unlocks at the first return. Everything refreshes on the
// one-second tick, on hub channels and on calls from the stage flow; there
// is no per-frame work.
class ScreenMain : public UIPanel,
                   public IMainMenu,
                   public MainStageHeader,
                   public MainBuffs,
                   public MainDamageBoard,
                   public MainBottomPanel,
                   public MainSideColumn,
                   public MainSlideMenu {
  public:
    engine::Ref<AnnouncementBar> AnnounceBar;
    engine::Ref<BattlePassStatusBar> passStatusBar;  // under the pass button

    // Opens the panel and sets the normal play mode.
    static ScreenMain* Show();

    UI_PANEL GetID() const override { return UI_PANEL::MainScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Once per visit: the base opening, the menu as it was left, Init, the
    // damage board's size and the first tutorials.
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Every display, then the buttons that depend on the player's state.
    void Init();
    void UpdatePerSec();
    void UpdateLocalize();
    // The rush button unlocks at the first return (heard once).
    void CheckButtonRush();
    void HideMenu() override { MainSlideMenu::HideMenu(); }
    bool IsShowingMenu() const override { return isShowingMenu; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ListenHub(bool on);
    // Lends the boss bar to a campaign mini-boss that asks for one.
    void LendBossBar(BossBarSlot& slot);
};
