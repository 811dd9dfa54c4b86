/*
 * Puts the campaign's heads-up display together from its base-class parts and keeps it current.
 * Build creates the parts, and OnAppear fills them once through Init. After that, the one-second
 * tick and the hub channels redraw only the displays they concern. Listeners have three lifetimes:
 * those added in Build, the tick and button clicks paired in RegisterEvent and UnregisterEvent,
 * and the keyed stage channels that ListenHub adds on enable and takes off on disable. A listener
 * added in one of these pairs must be removed in its other half.
 */
#include "game/features/ScreenMain.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/features/BattlePassStatusBar.h"
#include "game/features/MainEventRow.h"
#include "game/features/RewardItem.h"
#include "game/ui/AnnouncementBar.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UITweenPlayer.h"

namespace {

using engine::ui::Align;

// The hub listener keys of the screen.
enum : std::uintptr_t {
    // A lambda cannot be compared with another, so each keyed listener is removed by its owner and
    // its number here. The same key must be used for adding and removing. kTick belongs to
    // RegisterEvent, the others to ListenHub.
    kTime = 1,
    kDispatch,
    kPass,
    kReturn,
    kLanguage,
    kSlotDamage,
    kShipTier,
    kTick,
    kStage
};

}  // namespace

// The play mode is set even when no panel could be made, and only after OnAppear, so the opening
// code still sees the earlier mode.
ScreenMain* ScreenMain::Show() {
    GUIManager* gui = GUIManager::Instance();
    ScreenMain* screen = gui ? gui->NewPanel<ScreenMain>(UI_PANEL::MainScreen) : nullptr;
    if (screen) screen->OnAppear();
    Context::modePlay = MODE_PLAY::NORMAL_MODE;
    return screen;
}

// ---- Layout (1920 x 1080 reference canvas) ----

void ScreenMain::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    typeOpenSound = TYPE_SOUND::NONE;
    RewardItem::RegisterTemplate();
    MainStageHeader::Build(b);
    MainBuffs::Build(b);
    MainDamageBoard::Build(b);
    MainBottomPanel::Build(b);
    // Must come before the menu's list of covered objects, which dereferences returnButton without
    // a check and copies SideColumn as it is at that moment.
    MainSideColumn::Build(b);
    passStatusBar = MainEventRow::Build(b);
    // The open menu covers the return button and the side column.
    MenuTurnOffObjects = {returnButton->gameObject(), SideColumn};
    onOpening = [this] { UpdateReturnReward(); };
    // Heard while the screen exists, shown or not; the stage refresh only while shown (ListenHub).
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnRefreshNoviceSlots.AddListener(this, &ScreenMain::UpdateNoviceSlot);
        hub->OnAskBossBar.AddListener(this, &ScreenMain::LendBossBar);
    }
    MainSlideMenu::Build(b);
    b.Node("Announce").Size(1100, 60).Anchor(Align::Top).Pos(0, -300).Children([&] {
        // The order in this chain matters: AddTo fills AnnounceBar, and the AddCanvas call after
        // it takes the address of a field inside that object.
        b.Node("Bar").Stretch().AddTo<AnnouncementBar>(&AnnounceBar).AddCanvas(0, &AnnounceBar->Root);
        b.Children([&] {
            b.Image("BG").Stretch().Color(0x000000A0).RaycastTarget(false);
            b.Text("Label", &AnnounceBar->Label)
                .Stretch()
                .FontSize(30)
                .Align(Align::Center)
                .RaycastTarget(false);
        });
    });
}

// ---- Opening and listeners ----

void ScreenMain::OnAppear(float dismissTimer) {
    // A screen that is already open keeps its state: a second call neither refills the displays
    // nor starts a tutorial.
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    DisableMenu();
    // The menu has just been disabled, so it comes back only if the flag still says it was
    // showing, no tutorial is running and FirstAutoPlay is done.
    if (isShowingMenu && !TutorialHelper::IsShowingTut() && TutorialHelper::IsDone(Tutorial::FirstAutoPlay))
        ShowMenu();
    Init();
    ShowDamageIndicator();
    if (TutorialHelper::IsShowingTut()) return;
    // The tutorials form a chain: FirstReturn, FirstUpgrade, FirstAutoPlay. With only FirstReturn
    // done, FirstUpgrade is shown; with none done, neither branch matches, since the second needs
    // FirstUpgrade finished.
    if (!TutorialHelper::IsDone(Tutorial::FirstUpgrade) && TutorialHelper::IsDone(Tutorial::FirstReturn))
        PopupTutorial::Show(Tutorial::FirstUpgrade, 0);
    else if (!TutorialHelper::IsDone(Tutorial::FirstAutoPlay) &&
             TutorialHelper::IsDone(Tutorial::FirstUpgrade))
        PopupTutorial::Show(Tutorial::FirstAutoPlay, 0);
}

// Each click handler is removed before it is added, so registering twice still gives one call per
// click.
void ScreenMain::RegisterEvent() {
    if (MenuButton) {
        MenuButton->onClick.RemoveListener(this, &ScreenMain::ShowMenu);
        MenuButton->onClick.AddListener(this, &ScreenMain::ShowMenu);
    }
    if (CloseButton) {
        CloseButton->onClick.RemoveListener(this, &ScreenMain::HideMenu);
        CloseButton->onClick.AddListener(this, &ScreenMain::HideMenu);
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, kTick, [this] { UpdatePerSec(); });
    if (menuTween) {
        menuTween->OnReserveFinish.RemoveListener(this, &ScreenMain::DisableMenu);
        menuTween->OnReserveFinish.AddListener(this, &ScreenMain::DisableMenu);
    }
    // Kept across unregistering, as the board's toggle always answers.
    if (btnDamageHero) {
        btnDamageHero->onClick.RemoveAllListeners();
        btnDamageHero->onClick.AddListener(this, &ScreenMain::OnClickButtonHeroDamage);
    }
}

void ScreenMain::UnregisterEvent() {
    if (MenuButton) MenuButton->onClick.RemoveListener(this, &ScreenMain::ShowMenu);
    if (CloseButton) CloseButton->onClick.RemoveListener(this, &ScreenMain::HideMenu);
    // Removal asks with Peek and accepts null: without a hub there is nothing to take off.
    if (auto* hub = EventGlobalManager::Peek()) hub->UpdateTimePerSecond.RemoveListener(this, kTick);
    if (menuTween) menuTween->OnReserveFinish.RemoveListener(this, &ScreenMain::DisableMenu);
}

void ScreenMain::OnEnable() {
    ListenHub(true);
}

void ScreenMain::OnDisable() {
    ListenHub(false);
}

// Both halves must list the same channels with the same keys. A channel added below but missing
// from the removal would go on calling a disabled screen.
void ScreenMain::ListenHub(bool on) {
    EventGlobalManager* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (!on) {
        hub->TimeRemainLevel.RemoveListener(this, kTime);
        hub->OnDispatchNovice.RemoveListener(this, kDispatch);
        hub->PassLevel.RemoveListener(this, kPass);
        hub->OnStartReturn.RemoveListener(this, kReturn);
        hub->OnChangeLanguage.RemoveListener(this, kLanguage);
        hub->OnUpdateSlotDamageHero.RemoveListener(this, kSlotDamage);
        hub->OnUpdateShipTier.RemoveListener(this, kShipTier);
        hub->OnRefreshStageHud.RemoveListener(this, kStage);
        return;
    }
    hub->TimeRemainLevel.AddListener(this, kTime, [this](int t) { TimePlayRemain(t); });
    hub->OnDispatchNovice.AddListener(this, kDispatch, [this] { UpdateDispatchInfo(); });
    hub->PassLevel.AddListener(this, kPass, [this] { UpdateUIDamage(); });
    // Heard until the rush unlocks (then the handler takes itself off).
    hub->OnStartReturn.AddListener(this, kReturn, [this] { CheckButtonRush(); });
    hub->OnChangeLanguage.AddListener(this, kLanguage, [this] { UpdateLocalize(); });
    hub->OnUpdateSlotDamageHero.AddListener(this, kSlotDamage, [this] { UpdateUIDamage(); });
    hub->OnUpdateShipTier.AddListener(this, kShipTier, [this] { ShowShipInfo(); });
    hub->OnRefreshStageHud.AddListener(this, kStage, [this] {
        UpdatePlayerInfo();
        UpdateCampaignInfo();
        UpdateStageInfo();
    });
}

void ScreenMain::Init() {
    UpdatePlayerInfo();
    UpdateCampaignInfo();
    if (AnnounceBar) AnnounceBar->Hide();
    UpdateStageInfo();
    UpdatePerSec();
    UpdateDispatchInfo();
    UpdateUIDamage();
    UpdateNoviceSlot();
    UpdateSideButtons();
    UserProfile* user = User();
    OtherData* other = user ? user->Other.get() : nullptr;
    // Without a loaded profile the rush button is hidden, just as it is before the unlock.
    if (btnRush) btnRush->gameObject()->SetActive(other && other->isUnlockRush);
}

// ---- The one-second tick ----

void ScreenMain::UpdatePerSec() {
    // Init calls this too, so the timers are right before the first tick arrives.
    UpdateRush();
    UpdateAutoPlay();
    UpdateBoost();
    UpdatePremium();
    UpdateTimeReturn();
}

// Redraws these displays at once after a language change. Boost, premium and return time are not
// listed, as the tick redraws them anyway.
void ScreenMain::UpdateLocalize() {
    UpdatePlayerInfo();
    UpdateCampaignInfo();
    UpdateDispatchInfo();
    UpdateAutoPlay();
    UpdateRush();
}

// Enabling the screen adds this listener again, even after the unlock. A later return then finds
// the flag set, skips the save, shows the button and removes the listener once more.
void ScreenMain::CheckButtonRush() {
    UserProfile* user = User();
    if (user && user->Other && !user->Other->isUnlockRush) {
        user->Other->isUnlockRush = true;
        user->Other->Save(true);
    }
    if (btnRush) btnRush->gameObject()->SetActive(true);
    // Removed inside the raise: the channel allows it.
    if (auto* hub = EventGlobalManager::Peek()) hub->OnStartReturn.RemoveListener(this, kReturn);
}

// The slot is left untouched when there is no bar, so the asker must cope with an unfilled slot.
// The bar still belongs to this screen.
void ScreenMain::LendBossBar(BossBarSlot& slot) {
    if (!barHPBoss) return;
    slot.group = barHPBoss.get();
    slot.fill = barHPBossFill.get();
}
