/*
 * Runs the battle pass screen. Show opens the panel and OnAppear fills it once through Init, which
 * reads the player's pass data and the pass configuration and updates labels, buttons, level list
 * and status bar. While the screen is registered, the hub's quest event redraws it through ReInit
 * and its per-second event updates the timer. Buying a level goes through a confirmation popup and
 * ends by raising that same quest event, so the purchase redraws the screen by the ordinary route.
 */
#include "game/features/ScreenBattlePass.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/BattlePassActions.h"
#include "game/data/BattlePassData.h"
#include "game/data/UserProfile.h"
#include "game/features/BattlePassItem.h"
#include "game/features/BattlePassStatusBar.h"
#include "game/features/PopupBuyBattlePass.h"
#include "game/features/PopupFrame.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupHelp.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/UILocalize.h"

namespace {

// Returns the profile only once it is loaded and has pass data, so callers may dereference
// BattlePass after a single null check.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded && u->BattlePass ? u : nullptr;
}

// Null while the configuration is absent; Init and PurchaseLevel then do nothing.
const BattlePassConfig* Pass() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->BattlePassCfg.get() : nullptr;
}

}  // namespace

ScreenBattlePass* ScreenBattlePass::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenBattlePass>(UI_PANEL::BattlePassScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenBattlePass::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    b.Image("Background").Stretch().Color(0x141B2AFF);
    b.Text("Title")
        .Size(600, 90)
        .Pos(0, 480)
        .FontSize(60)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0xFFD966FF)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::BattlePass); });
    b.Button("Close", &CloseButton).Size(100, 100).Pos(880, 470).Color(0xB33A3AFF).Label("X").FontSize(50);
    b.Text("Season", &currentSeasonLb)
        .Size(500, 60)
        .Pos(-650, 420)
        .FontSize(40)
        .Bold()
        .Align(engine::ui::Left)
        .RaycastTarget(false);
    b.Text("Timer", &timerLb)
        .Size(500, 60)
        .Pos(600, 420)
        .FontSize(34)
        .Align(engine::ui::Right)
        .TextColor(0xC8D2E6FF)
        .RaycastTarget(false);
    // The status bar is built onto the builder's current node, so this node has to be created
    // right before it.
    b.Node("Status").Size(1200, 80).Pos(0, 330);
    statusBar = BattlePassStatusBar::Build(b, 1200);
    b.Text("FreeLb")
        .Size(200, 50)
        .Pos(-260, 260)
        .FontSize(32)
        .Bold()
        .Align(engine::ui::Center)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::BattlePassFreeLb); });
    b.Text("PremiumLb")
        .Size(200, 50)
        .Pos(260, 260)
        .FontSize(32)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0xF6B236FF)
        .RaycastTarget(false)
        .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::BattlePassPremiumLb); });
    // Rows are built by the first function and filled by the second, which receives the index of
    // the level to show. A row may serve different levels in turn, so Init must set everything
    // that depends on the index.
    b.List("Levels", BattlePassItem::kLength, &itemScrollView)
        .Size(800, 660)
        .Pos(0, -100)
        .Rows([](engine::ui::Builder& row) { BattlePassItem::Build(row); },
              [](int index, engine::GameObject& row) {
                  if (auto* item = row.GetComponent<BattlePassItem>()) item->Init(index);
              });
    PopupFrame::CaptionButton(b, "Premium", &BtnPurchasePremium, 300, 100, 700, 100, 0xE0A030FF,
                              static_cast<int>(KEY_LOCALIZATION::BattlePassPremiumLb));
    PopupFrame::CaptionButton(b, "BuyLevel", &btnBuyLvl, 300, 100, 700, -40, 0x3F6FD8FF,
                              static_cast<int>(KEY_LOCALIZATION::BattlePassBuyLevelLb));
    b.Button("Help", &btnHelp).Size(80, 80).Pos(-880, 470).Color(0x3F6FD8FF).Label("?").FontSize(44);
}

void ScreenBattlePass::OnAppear(float) {
    // A repeated call stops here; otherwise it would run Init(true) again and throw the player's
    // scroll position back to the focus level.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    Init(true);
}

void ScreenBattlePass::RegisterEvent() {
    using S = ScreenBattlePass;
    // Clears a button's listeners before adding its handler, so registering again leaves one
    // handler per button. A button that was not built is skipped.
    auto bind = [this](engine::ui::Button* button, void (S::*fn)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, fn);
    };
    if (CloseButton) {
        CloseButton->onClick.RemoveAllListeners();
        CloseButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    bind(BtnPurchasePremium.get(), &S::PurchasePremium);
    bind(btnBuyLvl.get(), &S::PurchaseLevel);
    bind(btnHelp.get(), &S::ShowHelp);
    if (auto* hub = EventGlobalManager::Instance()) {
        // ReInit redraws without moving the list, so progress made while the screen is open does
        // not disturb scrolling.
        hub->OnUpdateQuest.AddListener(this, &S::ReInit);
        hub->UpdateTimePerSecond.AddListener(this, &S::UpdateTimer);
    }
}

void ScreenBattlePass::UnregisterEvent() {
    if (CloseButton) CloseButton->onClick.RemoveAllListeners();
    // Must mirror the hub listeners added in RegisterEvent; one left behind would still be called
    // for this screen after it unregistered.
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateQuest.RemoveListener(this, &ScreenBattlePass::ReInit);
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenBattlePass::UpdateTimer);
    }
}

// With updateScrollView the list also gets its item count and jumps to the focus level; without it
// the visible rows are only refreshed where they are. Nothing changes if the profile or the
// configuration is missing.
void ScreenBattlePass::Init(bool updateScrollView) {
    UserProfile* u = Player();
    const BattlePassConfig* pass = Pass();
    if (!u || !pass) return;
    const BattlePassData& d = *u->BattlePass;
    // The stored season index counts from zero, so index 0 is shown as season 1.
    if (currentSeasonLb)
        currentSeasonLb->SetText(StringExtensions::FillFormat(
            Localization::Get(KEY_LOCALIZATION::SeasonFormat), {std::to_string(d.CurrentSeasonIndex + 1)}));
    // Each offer disappears once it has nothing left to sell: premium when owned, levels when the
    // pass is maxed.
    if (BtnPurchasePremium) BtnPurchasePremium->gameObject()->SetActive(!d.IsPremium);
    if (btnBuyLvl) btnBuyLvl->gameObject()->SetActive(!d.IsMaxed());
    // Recomputed on every Init, even when the list does not jump to it.
    focusLevel = BattlePassActions::FocusLevel(*u);
    if (itemScrollView) {
        if (updateScrollView) {
            // The count must be set before the jump, since the target row has to exist. The free
            // rewards determine how many levels are listed.
            itemScrollView->SetItemCount(static_cast<int>(pass->FreeReward.size()));
            itemScrollView->JumpTo(focusLevel);
        }
        itemScrollView->Refresh();
    }
    if (statusBar) statusBar->Init();
    // Fills the timer at once instead of leaving it blank until the next one-second event.
    UpdateTimer();
}

void ScreenBattlePass::UpdateTimer() {
    UserProfile* u = Player();
    if (!u || !timerLb) return;
    // The time left is worked out afresh from the end time on each call, so missed ticks cause no
    // drift.
    timerLb->SetText(StringExtensions::FillFormat(
        Localization::Get(KEY_LOCALIZATION::RemainTimeFormat),
        {TimeUtils::ToShortTimeString(u->BattlePass->EndTime - GameClock::Now())}));
}

void ScreenBattlePass::PurchasePremium() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupBuyBattlePass::Show();
}

void ScreenBattlePass::PurchaseLevel() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* u = Player();
    const BattlePassConfig* pass = Pass();
    // A maxed pass opens no popup, even if the button could still be pressed.
    if (!u || !pass || u->BattlePass->IsMaxed()) return;
    // This only asks, showing the configured gem price; the purchase itself happens in
    // ConfirmPurchaseLevel when the player agrees.
    PopupBuyConfirm::Show(Localization::Get(KEY_LOCALIZATION::PurchaseBPLevel_Title),
                          Localization::Get(KEY_LOCALIZATION::PurchaseBPLevel_Des),
                          Localization::Get(KEY_LOCALIZATION::ConfirmLb),
                          Reward("GEM", pass->PurchaseLevelCost), [this] { ConfirmPurchaseLevel(); });
}

void ScreenBattlePass::ConfirmPurchaseLevel() {
    // Looked up again because the popup may have stayed open for a while since PurchaseLevel
    // checked the profile.
    UserProfile* u = Player();
    if (!u) return;
    const BattlePassActions::Result r = BattlePassActions::BuyLevel(*u);
    // Too few gems is the one failure the player is told about; other unsuccessful outcomes end
    // silently below.
    if (r.outcome == BattlePassActions::Outcome::NotEnough) {
        UserProfile::WarnNotEnough();
        return;
    }
    if (!r.Ok()) return;
    // This reaches ReInit through the hub, which redraws the level, the buttons and the rows, so
    // no direct call is needed here.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateQuest.Raise();
    LocalNotification::RefreshBadge(ShortcutType::BattlePass);
}

void ScreenBattlePass::ShowHelp() {
    PopupHelp::Show(Localization::Get(KEY_LOCALIZATION::HowToGetBPPoint),
                    Localization::Get(KEY_LOCALIZATION::BattlePassHelp), 0.0f);
}
