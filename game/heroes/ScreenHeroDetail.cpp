/*
 * Runs the hero hub around a hero code rather than a stored record. Show sets the hero and the
 * browse list first, and OnAppear then calls Init, which fills the widgets that Build made. Init
 * is the full reset for a newly shown hero, while Refresh, driven by the OnUpdateHeroInfo event,
 * redraws the current one after its data changed. The level-up and upgrade containers take turns
 * on the right. The stat layer opens through ShowStats and closes through a reversed tween, whose
 * end calls DisableStat.
 */
#include "game/heroes/ScreenHeroDetail.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/config/HeroConfig.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/HeroEvolveAction.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/HeroDetailTab.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/PopupAttackPattern.h"
#include "game/heroes/PopupEvoReward.h"
#include "game/heroes/PopupEvolve.h"
#include "game/heroes/PopupReset.h"
#include "game/heroes/ScreenDismiss.h"
#include "game/heroes/StatInfoDetail.h"
#include "game/heroes/StatInfoTab.h"
#include "game/heroes/UpgradeGroup.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITweenPlayer.h"
#include "game/ui/UITweener.h"

namespace {

// Names the OnUpdateHeroInfo listener. A lambda cannot be compared with another, so
// UnregisterEvent needs this key to remove what RegisterEvent added.
constexpr std::uintptr_t kInfoKey = 1;

// An unset reference is skipped, so callers can pass widgets without testing them first.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The label fills the button but ignores raycasts, so taps on the text still land on the button.
// On return the builder still stands on the new button, which lets Build add more children to it.
engine::ui::Button* SideButton(engine::ui::Builder& b, const std::string& name, const std::string& key,
                               float x, float y, std::uint32_t color) {
    engine::ui::Button* button = nullptr;
    b.Button(name, &button).Size(210, 84).Pos(x, y).Color(color).Children([&] {
        b.Text("Label")
            .Stretch(6)
            .FontSize(26)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view(key)))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, key); });
    });
    return button;
}

engine::GameObject* Badge(engine::ui::Builder& b, const std::string& name, float x, float y) {
    engine::GameObject* badge = nullptr;
    b.Image(name).Size(30, 30).Pos(x, y).Color(0xE8403AFF).RaycastTarget(false).Bind(&badge);
    return badge;
}

}  // namespace

// The hero and the list must be in place before OnAppear, which reads the list to decide on the
// arrows and calls Init to draw the hero. Returns null when there is no GUI manager or no panel.
ScreenHeroDetail* ScreenHeroDetail::Show(const Hero& data, HeroFilter::HeroList listHero) {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenHeroDetail>(UI_PANEL::HeroDetailScreen) : nullptr;
    if (!screen) return nullptr;
    screen->SetHero(data);
    screen->ListShowing = std::move(listHero);
    screen->CurrentShowingIndex = 0;
    // With fewer than two heroes there is nothing to step through, so the search is skipped. A
    // hero that is not in the list also leaves the index at 0, and Next then goes to entry 1.
    if (screen->ListShowing.size() >= 2)
        for (std::size_t i = 0; i < screen->ListShowing.size(); ++i)
            if (screen->ListShowing[i] == data.CodeName) {
                screen->CurrentShowingIndex = static_cast<int>(i);
                break;
            }
    screen->OnAppear(0.0f);
    return screen;
}

// A preview has no owned record to look up, so its data is copied. For an owned hero only the code
// is kept, and clearing the old copy matters because Data() prefers it over the owned record.
void ScreenHeroDetail::SetHero(const Hero& data) {
    code_ = data.CodeName;
    if (data.IsFake)
        preview_ = data;
    else
        preview_.reset();
}

// Can be null, for instance once the hero is no longer owned, so callers test it. Ask again
// instead of storing the pointer: SetHero can replace or drop the copy it points to.
const Hero* ScreenHeroDetail::Data() const {
    if (preview_) return &*preview_;
    return HeroLook::Owned(code_);
}

void ScreenHeroDetail::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    animInTime = 0.25f;
    b.Image("Background").Stretch().Color(0x0E1424FF);
    b.Image("ArtBack").Size(760, 760).Pos(-520, 60).Color(0x161E33FF).RaycastTarget(false);
    b.Image("Artwork").Size(520, 520).Pos(-520, 100).RaycastTarget(false);
    artwork = b.node().AddComponent<UISprite>();
    artwork->Atlas = "heroes";
    artwork->image = b.Get<engine::ui::Image>();
    b.Node("AnimatedArtwork")
        .Size(520, 520)
        .Pos(-520, 100)
        .Add<engine::SkeletonGraphic>()
        .Bind(&animatedArtwork)
        .Active(false);
    heroCard = HeroItem::Make(b, "HeroCard", 220, 280);
    // Moves the card just made, since the builder is still on it.
    b.Pos(-800, 310);
    for (int side = 0; side < 2; ++side) {
        engine::ui::Button* button = nullptr;
        b.Button(side == 0 ? "Previous" : "Next", &button)
            .Size(90, 140)
            .Pos(side == 0 ? -860 : -180, 60)
            .Color(0x2C3A5CFF)
            .Label(side == 0 ? "<" : ">")
            .FontSize(60)
            .Add<UITweener>();
        (side == 0 ? previousButton : nextButton) = button;
        navigationTweens.emplace_back(b.Get<UITweener>());
    }
    // Positions along a row are 230 apart and the buttons are 210 wide, which leaves gaps of 20:
    // 105, 335 and 565 from the left edge at -860.
    statButton = SideButton(b, "Stats", "HeroStatsLb", -860 + 105, -390, 0x2980B9FF);
    attackPatternButton = SideButton(b, "AttackPattern", "HeroAttackPatternLb", -860 + 335, -390, 0x2980B9FF);
    attackPatternBadge = Badge(b, "AttackPatternBadge", -860 + 430, -355);
    evoRewardButton = SideButton(b, "EvoReward", "HeroEvoRewardLb", -860 + 565, -390, 0x8E44ADFF);
    // Has to follow the reward button directly, because these children attach to the builder's
    // current node. With the badge made in between, they would end up under the badge.
    b.Children([&] {
        b.Image("TextBG").Size(200, 10).Pos(0, -36).RaycastTarget(false).Bind(&evoRewardTextBG);
        b.Image("Star").Size(36, 36).Anchor(engine::ui::Left).Pos(26, 22).RaycastTarget(false);
        evoRewardStar = b.node().AddComponent<UISprite>();
        evoRewardStar->Atlas = "stars";
        evoRewardStar->image = b.Get<engine::ui::Image>();
    });
    evoRewardBadge = Badge(b, "EvoRewardBadge", -860 + 660, -355);
    // Lies exactly over the reward button. InitEvoRewardVisual shows one of the two, depending on
    // whether evolving is completed.
    b.Image("EvoRewardCompleted")
        .Size(210, 84)
        .Pos(-860 + 565, -390)
        .Color(0x3FAE5AFF)
        .Bind(&evoRewardCompleted)
        .Label(Localization::Get(std::string_view("Completed")))
        .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Completed"); })
        .FontSize(24);
    resetButton = SideButton(b, "Reset", "Reset", -860 + 105, -490, 0xC0392BFF);
    // A plain image in the same place as the reset button, with no click handler. Init and Refresh
    // show it when the hero cannot be reset.
    b.Image("ResetDisabled")
        .Size(210, 84)
        .Pos(-860 + 105, -490)
        .Color(0x555B6EFF)
        .Bind(&resetDisabled)
        .Label(Localization::Get(std::string_view("Reset")))
        .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "Reset"); })
        .FontSize(26);
    dismissButton = SideButton(b, "Dismiss", "Dismiss", -860 + 335, -490, 0xD35400FF);
    upgradeButton = SideButton(b, "Upgrade", "UpgradeLb", -860 + 565, -490, 0x16A085FF);
    upgrade2Button = SideButton(b, "Upgrade2", "Upgrade2Lb", -860 + 795, -490, 0x16A085FF);

    engine::GameObject* levelUp = nullptr;
    b.Node("LevelUpContainer").Size(820, 880).Pos(480, -40).Bind(&levelUp).Children([&] {
        levelUpTab = HeroDetailTab::Make(b, "LevelUpTab");
        b.Stretch();
    });
    levelUpContainer = levelUp;
    evolveBadge = Badge(b, "EvolveBadge", 480 - 190 + 160, -40 - 180 + 40);
    engine::GameObject* upgrade = nullptr;
    b.Image("UpgradeContainer")
        .Size(820, 880)
        .Pos(480, -40)
        .Color(0x1A2238F0)
        .Active(false)
        .Bind(&upgrade)
        .Children([&] {
            upgradeGroup = UpgradeGroup::Make(b, "UpgradeGroup", 820, 880);
            closeUpgradeButton = SideButton(b, "CloseUpgrade", "Close", 0, -380, 0x555B6EFF);
        });
    upgradeContainer = upgrade;

    engine::GameObject* layer = nullptr;
    b.Image("StatLayer")
        .Size(900, 780)
        .Pos(-500, 60)
        .Color(0x101828F4)
        .Active(false)
        .Bind(&layer)
        .AddTo<UITweenPlayer>(&statPlayer)
        .AddGroup()
        .Children([&] {
            // The fade goes into statPlayer's list, so one tween serves both ways: forward in
            // ShowStats and reversed in HideStat.
            auto* tween = b.Get<engine::ui::Image>() ? b.node().AddComponent<UITweener>() : nullptr;
            if (tween) {
                tween->Anims = {{ANIM::FADE, 0.0f, 0.2f, 0.0f, 1.0f}};
                statPlayer->ListTween.emplace_back(tween);
            }
            engine::ui::ToggleGroup* group = nullptr;
            b.Node("Rows")
                .Size(400, 8 * 62)
                .Pos(-220, 40)
                .Column(6)
                .Add<engine::ui::ToggleGroup>()
                .Bind(&group)
                .Children([&] {
                    // The row number is cast straight to STAT_TYPE, so the rows follow the order
                    // of that enum's values 0 to 7.
                    for (int s = 0; s < 8; ++s) {
                        StatInfoTab* tab = StatInfoTab::Make(b, static_cast<STAT_TYPE>(s), nullptr, 400);
                        if (tab->toggle) tab->toggle->SetGroup(group);
                        statTabs.emplace_back(tab);
                    }
                });
            // Lets the group have no row switched on. HideStat depends on this when it turns the
            // toggles off.
            if (group) group->SetAllowSwitchOff(true);
            statDetail = StatInfoDetail::Make(b, "Detail");
            b.Pos(200, 0).Scale(0.75f);
            // The rows are made before the detail panel exists, so they get their link to it only
            // now.
            for (auto& tab : statTabs) tab->detailTab = statDetail;
        });
    statLayer = layer;
    b.Button("Close", &closeButton)
        .Size(100, 100)
        .Anchor(engine::ui::TopRight)
        .Pos(-70, -70)
        .Color(0xC0392BFF)
        .Label("X")
        .FontSize(50);
}

// The arrows are updated before the isInited check, so a repeated call still matches them to the
// current list, while the base call and Init are skipped.
void ScreenHeroDetail::OnAppear(float dismissTimer) {
    const bool browse = ListShowing.size() > 1;
    for (auto* button : {nextButton.get(), previousButton.get()})
        if (button) button->gameObject()->SetActive(browse);
    for (auto& tween : navigationTweens)
        if (tween && browse) tween->Reset();
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    Init();
}

void ScreenHeroDetail::OnEnable() {
    Init();
}

// Hides the stat layer at once instead of through HideStat, whose tween would have to finish on a
// screen that is going away.
void ScreenHeroDetail::OnDisappear() {
    DisableStat();
    UIPanel::OnDisappear();
}

// Runs on enable, on appear and after each step through the list, and does nothing while there is
// no hero. MyCfg is set first because the artwork and InitEvoRewardVisual read it.
void ScreenHeroDetail::Init() {
    const Hero* hero = Data();
    if (!hero) return;
    MyCfg = hero->GetConfig();
    CloseUpgrade();
    // The skeleton and the still image share one place, so exactly one is shown: the skeleton when
    // the config names skeleton data, otherwise the avatar, also when there is no config.
    const bool animated = MyCfg && !MyCfg->skeletonData.empty();
    if (artwork) {
        artwork->SetSprite(MyCfg ? MyCfg->playerAvatar : std::string());
        artwork->gameObject()->SetActive(!animated);
    }
    if (animatedArtwork) {
        animatedArtwork->gameObject()->SetActive(animated);
        if (animated) {
            // The order matters: the data goes in, Initialize builds from it, and only then is the
            // looping idle set on the resulting state.
            animatedArtwork->SetSkeletonData(
                engine::SkeletonData::WithClip(MyCfg->skeletonData, "idle", 1.0f));
            animatedArtwork->Initialize();
            animatedArtwork->state().SetAnimation(0, "idle", true);
        }
    }
    if (heroCard) heroCard->Init(hero);
    if (levelUpTab) {
        // The picked star goes back to the hero's own, so a choice made for the previous hero does
        // not carry over. SetEvolveNotifyIcon reads this value and must therefore run later.
        levelUpTab->CurrentSelectStar = hero->Star;
        levelUpTab->Init(hero);
    }
    if (upgradeGroup) upgradeGroup->Init(code_, upgrade2Shown_);
    InitEvoRewardVisual();
    SetEvolveNotifyIcon();
    SetShown(attackPatternBadge, !hero->IsFake && !hero->InfoChecked);
    const bool canReset = hero->CanReset();
    if (resetButton) resetButton->gameObject()->SetActive(canReset);
    SetShown(resetDisabled, !canReset);
    for (auto& tab : statTabs)
        if (tab) tab->Init(code_);
    // The evolve tutorial is tried only if the upgrade tutorial did not advance, so one Init
    // cannot move both.
    if (!HeroTutorial::Advance(Tutorial::FirstUpgrade, {3})) HeroTutorial::Advance(Tutorial::FirstEvo, {4});
}

// Lighter than Init: it leaves the artwork, the picked star and the open container as they are, so
// an upgrade does not throw the player back to the level-up tab. A closed upgrade group is passed
// over, because OpenUpgrade and OpenUpgrade2 fill it again.
void ScreenHeroDetail::Refresh() {
    const Hero* hero = Data();
    if (!hero) return;
    if (heroCard && heroCard->gameObject()->activeSelf()) heroCard->Init(hero);
    if (levelUpTab) levelUpTab->Refresh();
    if (upgradeGroup && upgradeContainer && upgradeContainer->activeSelf())
        upgradeGroup->Init(code_, upgrade2Shown_);
    InitEvoRewardVisual();
    SetEvolveNotifyIcon();
    const bool canReset = hero->CanReset();
    if (resetButton) resetButton->gameObject()->SetActive(canReset);
    SetShown(resetDisabled, !canReset);
    for (auto& tab : statTabs)
        if (tab) tab->Init(code_);
}

void ScreenHeroDetail::Close() {
    if (HeroLinks::Holding()) return;
    if (animatedArtwork) animatedArtwork->gameObject()->SetActive(false);
    GoBack();
}

void ScreenHeroDetail::ShowStep(int index) {
    if (ListShowing.empty()) return;
    const int n = static_cast<int>(ListShowing.size());
    // Wraps at both ends. C++ keeps the sign of the left operand in a remainder, so n is added
    // before the second one: with 5 heroes, index -1 gives -1, then 4, and index 5 gives 0.
    CurrentShowingIndex = ((index % n) + n) % n;
    const HERO next = ListShowing[static_cast<std::size_t>(CurrentShowingIndex)];
    // A hero dismissed meanwhile is skipped: the list holds codes, not records.
    if (const Hero* owned = HeroLook::Owned(next)) SetHero(*owned);
    Init();
}

void ScreenHeroDetail::Next() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    ShowStep(CurrentShowingIndex + 1);
}

void ScreenHeroDetail::Previous() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    ShowStep(CurrentShowingIndex - 1);
}

// Shares its container with OpenUpgrade2. The flag records which set is open, so that Refresh
// redraws the same one. The stats open as well, to be visible during the upgrade.
void ScreenHeroDetail::OpenUpgrade() {
    HeroTutorial::Advance(Tutorial::FirstUpgrade, {4});
    SetShown(upgradeContainer, true);
    SetShown(levelUpContainer, false);
    ShowStats();
    upgrade2Shown_ = false;
    if (upgradeGroup) upgradeGroup->Init(code_, false);
}

void ScreenHeroDetail::OpenUpgrade2() {
    SetShown(upgradeContainer, true);
    SetShown(levelUpContainer, false);
    ShowStats();
    upgrade2Shown_ = true;
    if (upgradeGroup) upgradeGroup->Init(code_, true);
}

void ScreenHeroDetail::CloseUpgrade() {
    SetShown(upgradeContainer, false);
    SetShown(levelUpContainer, true);
}

// For example, a normal hero of star 6 with star 4 picked in the tab gives 4, while a super hero
// of star 6 gives 6. Without a hero the result is 0.
int ScreenHeroDetail::EvolveStar() const {
    const Hero* hero = Data();
    if (!hero) return 0;
    return hero->IsSuper() ? hero->Star : (levelUpTab ? levelUpTab->CurrentSelectStar : hero->Star);
}

void ScreenHeroDetail::EvolveHero() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const Hero* hero = Data();
    if (!hero) return;
    const int star = EvolveStar();
    // Tested before the preview check, so a preview above the limit gets the warning too, while
    // one within it simply does nothing.
    if (star > HeroEvolveAction::kMaxEvolveStar) {
        PopupWarning::Show(Localization::Get(std::string_view("EvoLimited")), 2.0f);
        return;
    }
    if (hero->IsFake) return;
    PopupEvolve::Show(code_, star);
}

void ScreenHeroDetail::ShowEvoReward() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (const Hero* hero = Data()) PopupEvoReward::Show(*hero);
}

void ScreenHeroDetail::ShowReset() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const Hero* hero = Data();
    if (!hero || hero->IsFake) return;
    PopupReset::Show(code_);
}

// Opening the pattern counts as having seen it. The flag is set and saved before RefreshBadge, so
// the hero list's badge is worked out from the new state. A preview never shows the badge and so
// writes nothing here.
void ScreenHeroDetail::ShowAttackPattern() {
    if (attackPatternBadge && attackPatternBadge->activeSelf()) {
        UserProfile* profile = HeroLook::Profile();
        if (Hero* owned = HeroLook::Owned(code_); owned && profile) {
            owned->InfoChecked = true;
            profile->Heroes->Save(true);
        }
        attackPatternBadge->SetActive(false);
        LocalNotification::RefreshBadge(ShortcutType::HeroList);
    }
    PopupAttackPattern::Show(MyCfg);
}

void ScreenHeroDetail::Dismiss() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (animatedArtwork) animatedArtwork->gameObject()->SetActive(false);
    ScreenDismiss::Show(code_);
    // Lets the next OnAppear past its early return, so the screen is set up again after the
    // dismiss screen.
    isInited = false;
}

// Depends on the star picked in the level-up tab, so it has to run again when that pick or the
// materials change. A preview never shows the badge.
void ScreenHeroDetail::SetEvolveNotifyIcon() {
    const Hero* hero = Data();
    bool on = false;
    if (hero && !hero->IsFake) {
        const int s = levelUpTab ? levelUpTab->CurrentSelectStar : hero->Star;
        const std::vector<int>& m = hero->Materials;
        if (hero->IsSuper())
            on = !m.empty() && m[0] > 0 && s != 4;
        else
            on = static_cast<int>(m.size()) >= s - 3 &&
                 ((s == 7 && !m.empty() && m[0] > 0) || hero->GetMaterialCountByStar(s) > 1);
    }
    SetShown(evolveBadge, on);
    if (levelUpTab) levelUpTab->RecheckEvo();
}

void ScreenHeroDetail::InitEvoRewardVisual() {
    const Hero* hero = Data();
    if (!hero) return;
    const RARITY rarity = MyCfg ? MyCfg->Rarity : RARITY::NONE;
    if (evoRewardStar) evoRewardStar->SetSprite("STAR_" + std::string(EnumName(rarity)));
    const bool completed = hero->EvolveCompleted();
    if (evoRewardButton) evoRewardButton->gameObject()->SetActive(!completed);
    SetShown(evoRewardCompleted, completed);
    // A preview can show the completed state but never a reward waiting to be collected.
    SetShown(evoRewardBadge, !hero->IsFake && hero->CanGetEvoReward());
    if (evoRewardTextBG) evoRewardTextBG->SetColor(HeroLook::Color(rarity));
}

// Also called while the layer is open, as OpenUpgrade does. The rows are then refreshed, but the
// fade is not replayed.
void ScreenHeroDetail::ShowStats() {
    const bool wasShowing = statLayer && statLayer->activeSelf();
    SetShown(statLayer, true);
    for (auto& tab : statTabs)
        if (tab) tab->Init(code_);
    if (!wasShowing && statPlayer) statPlayer->PlayForward();
    isShowingStat = true;
}

// Only starts the closing: the layer stays active until the reversed tween ends and
// OnReserveFinish calls DisableStat. The detail panel and the row toggles are cleared now, so the
// next opening starts with no row picked.
void ScreenHeroDetail::HideStat() {
    if (statPlayer) statPlayer->PlayReserve();
    if (statDetail && statDetail->root && statDetail->root->activeSelf()) statDetail->Hide();
    for (auto& tab : statTabs)
        if (tab && tab->toggle) tab->toggle->SetIsOn(false);
    isShowingStat = false;
}

void ScreenHeroDetail::DisableStat() {
    SetShown(statLayer, false);
    isShowingStat = false;
}

void ScreenHeroDetail::ToggleStat() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (statLayer && statLayer->activeSelf())
        HideStat();
    else
        ShowStats();
}

void ScreenHeroDetail::RegisterEvent() {
    auto bind = [this](engine::Ref<engine::ui::Button>& button, void (ScreenHeroDetail::*fn)()) {
        if (button) button->onClick.AddListener(this, fn);
    };
    // Close is overloaded, because the class also brings in the base versions, so the cast has to
    // pick the one without parameters.
    if (closeButton)
        closeButton->onClick.AddListener(this,
                                         static_cast<void (ScreenHeroDetail::*)()>(&ScreenHeroDetail::Close));
    bind(nextButton, &ScreenHeroDetail::Next);
    bind(previousButton, &ScreenHeroDetail::Previous);
    bind(statButton, &ScreenHeroDetail::ToggleStat);
    bind(attackPatternButton, &ScreenHeroDetail::ShowAttackPattern);
    bind(evoRewardButton, &ScreenHeroDetail::ShowEvoReward);
    bind(resetButton, &ScreenHeroDetail::ShowReset);
    bind(dismissButton, &ScreenHeroDetail::Dismiss);
    bind(upgradeButton, &ScreenHeroDetail::OpenUpgrade);
    bind(upgrade2Button, &ScreenHeroDetail::OpenUpgrade2);
    bind(closeUpgradeButton, &ScreenHeroDetail::CloseUpgrade);
    if (levelUpTab && levelUpTab->evolveButton)
        levelUpTab->evolveButton->onClick.AddListener(this, &ScreenHeroDetail::EvolveHero);
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateHeroInfo.AddListener(this, kInfoKey, [this] { Refresh(); });
    if (statPlayer) statPlayer->OnReserveFinish.AddListener(this, &ScreenHeroDetail::DisableStat);
}

void ScreenHeroDetail::UnregisterEvent() {
    for (auto* button :
         {closeButton.get(), nextButton.get(), previousButton.get(), statButton.get(),
          attackPatternButton.get(), evoRewardButton.get(), resetButton.get(), dismissButton.get(),
          upgradeButton.get(), upgrade2Button.get(), closeUpgradeButton.get()})
        if (button) button->onClick.RemoveAllListeners();
    // This button belongs to the level-up tab, so only this screen's own listener is taken off and
    // others on it stay.
    if (levelUpTab && levelUpTab->evolveButton)
        levelUpTab->evolveButton->onClick.RemoveListener(this, &ScreenHeroDetail::EvolveHero);
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroInfo.RemoveListener(this, kInfoKey);
    if (statPlayer) statPlayer->OnReserveFinish.RemoveListener(this, &ScreenHeroDetail::DisableStat);
}
