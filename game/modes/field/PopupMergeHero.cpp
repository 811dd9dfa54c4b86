/*
 * Presents the hero or novice tier a merge produced, then closes on taps or when a countdown runs
 * out. Show() stores the config entry and the intro delay first, because OnAppear() uses them to
 * load the art, schedule two timers and start the countdown. Two flags decide what a tap does:
 * fxDone means the intro is over or skipped, isEnableClose means the next tap may really close.
 * The merge effect handed in is held until the intro is skipped, the popup disappears or another
 * effect replaces it, and then returns to its pool.
 */
#include "game/modes/field/PopupMergeHero.h"

#include <cmath>
#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/SimplePool.h"
#include "game/core/StringExtensions.h"
#include "game/data/ClaimActions.h"
#include "game/data/HeroesData.h"
#include "game/data/Reward.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/heroes/StarBar.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UISprite.h"

namespace {

constexpr const char* kEnableClose = "EnableClose";
constexpr const char* kShowEffect = "ShowEffect";

// Relies on the enum order: any code numbered at or below NOVICE11 counts as a novice.
bool IsNoviceCode(HERO h) {
    return EnumToInt(h) <= EnumToInt(HERO::NOVICE11);
}

bool StepIn(int step, std::initializer_list<int> steps) {
    for (int s : steps)
        if (s == step) return true;
    return false;
}

// A skeletal asset as the views play it: its name and the "idle" pose.
engine::SkeletonDataPtr IdleSkeleton(const std::string& name, float seconds) {
    return engine::SkeletonData::WithClip(name, "idle", seconds);
}

// Wakes the object first, since HideView() may have left it inactive from an earlier showing.
void Play(engine::SkeletonGraphic* view, engine::SkeletonDataPtr data, bool loop) {
    if (!view) return;
    view->gameObject()->SetActive(true);
    view->SetSkeletonData(std::move(data));
    view->Initialize();
    view->state().SetAnimation(0, "idle", loop);
}

void HideView(engine::SkeletonGraphic* view) {
    if (view) view->gameObject()->SetActive(false);
}

}  // namespace

// Returns null when there is no GUI manager or the panel can't be made; the effect passed in is
// then not taken over, so it stays with the caller.
PopupMergeHero* PopupMergeHero::Show(HERO hero, bool needShare, float delayTime, engine::GameObject* mergeFx,
                                     RESOURCE piece) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupMergeHero>(UI_PANEL::PopupMergeHero) : nullptr;
    if (!popup) return nullptr;
    const ConfigManager* cfg = ConfigManager::Peek();
    // Must be set before OnAppear(), whose LoadUI() picks art, rarity and stars from it. It stays
    // null without a config, and the popup then falls back to COMMON and an avatar sprite.
    popup->hr = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(hero) : nullptr;
    popup->delayAnimIn = delayTime;
    popup->OnAppear(hero, needShare);
    // An effect still held from an earlier showing goes back to its pool before the reference is
    // overwritten; passing the same object again keeps it playing.
    if (popup->mergeFx.get() != mergeFx) popup->ReturnMergeFx();
    popup->mergeFx = mergeFx;
    if (popup->txtAddPiece) {
        // The text shows 2 for NOVICE_PIECE and 1 for any other piece. It is display only; nothing
        // is granted here.
        const int count = piece == RESOURCE::NOVICE_PIECE ? 2 : 1;
        popup->txtAddPiece->SetText(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Obtained),
                                         {Localization::Get(EnumName(piece)), std::to_string(count)}));
    }
    if (UIPanel* pass = gui->GetPanel(UI_PANEL::BattlePassScreen); pass && pass->IsOpen()) pass->Close();
    return popup;
}

void PopupMergeHero::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.35f;
    // COMMON has no entry because LoadUI() hides the whole rarity row for it.
    sprRarity = {
        {RARITY::RARE, "Frame_RARE"}, {RARITY::EPIC, "Frame_EPIC"}, {RARITY::LEGENDARY, "Frame_LEGENDARY"}};
    sprBg = {{RARITY::COMMON, "MergeBg_COMMON"},
             {RARITY::RARE, "MergeBg_RARE"},
             {RARITY::EPIC, "MergeBg_EPIC"},
             {RARITY::LEGENDARY, "MergeBg_LEGENDARY"}};

    // The whole screen closes it (the first taps skip the intro).
    b.Button("Background", &btnClose).Stretch().Color(0x000000C8);
    // Not a raycast target, like the other decorations, so a tap on the art falls through to the
    // full-screen close button behind it.
    b.Image("Bg").Size(1100, 980).Sliced().Color(0x1B2438F0).RaycastTarget(false).AddTo<UISprite>(&imgBg);
    b.Children([&] {
        b.Node("Light").Size(600, 600).Pos(0, 150).Add<engine::SkeletonGraphic>().Bind(&lightEffect);
        b.Node("Effects").Size(600, 600).Pos(0, 150).Children([&] {
            // The order matters: ShowEffect() finds an effect by its position in listEffect, so a
            // new rarity has to be added in enum order.
            for (const char* name : {"EffectRare", "EffectEpic", "EffectLegendary"}) {
                engine::ParticleSystem* fx = nullptr;
                b.Node(name).Add<engine::ParticleSystem>().Bind(&fx);
                // Nothing plays on activation; ShowEffect() starts the one effect that matches the
                // rarity.
                fx->settings().playOnAwake = false;
                fx->settings().loop = false;
                fx->settings().duration = 1.5f;
                fx->settings().worldSpace = false;
                listEffect.emplace_back(fx);
            }
        });
        b.Image("ArtWork").Size(520, 520).Pos(0, 150).RaycastTarget(false).AddTo<UISprite>(&artWork);
        // Hero and novice views share the same place and start inactive; LoadUI() wakes at most
        // one of them.
        b.Node("HeroView")
            .Size(520, 520)
            .Pos(0, 150)
            .Add<engine::SkeletonGraphic>()
            .Bind(&heroView)
            .Active(false);
        b.Node("NoviceView")
            .Size(520, 520)
            .Pos(0, 150)
            .Add<engine::SkeletonGraphic>()
            .Bind(&noviceView)
            .Active(false);
        b.Text("Name")
            .Size(900, 80)
            .Pos(0, -190)
            .FontSize(56)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtName);
        engine::GameObject* group = nullptr;
        b.Node("Uncommon").Size(900, 80).Pos(0, -265).Children([&] {
            // Inside the children block the builder's parent is the "Uncommon" node, which is kept
            // so the row can be hidden as a whole.
            group = &b.parent();
            b.Image("Element").Size(64, 64).Pos(-300, 0).RaycastTarget(false).AddTo<UISprite>(&uiElement);
            b.Image("Rarity").Size(180, 64).Pos(-150, 0).RaycastTarget(false).AddTo<UISprite>(&imgRarity);
            starBar = StarBar::Make(b, "Stars", 48);
            b.Pos(120, 0);
        });
        uncommonGroup = group;
        b.Text("AddPiece")
            .Size(900, 60)
            .Pos(0, -330)
            .FontSize(36)
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtAddPiece);
        b.Image("Progress")
            .Size(500, 16)
            .Pos(-150, -400)
            .Color(0x7FD4FFFF)
            .RaycastTarget(false)
            .Fill(1.0f)
            .Bind(&imgProgess);
        b.Text("CloseIn")
            .Size(500, 44)
            .Pos(-150, -435)
            .FontSize(28)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtCloseIn);
        b.Button("Share", &shareBtn).Size(260, 90).Pos(330, -410).Color(0x2F8F5BFF).Children([&] {
            b.Text("Label")
                .Stretch(8)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::ShareLb); });
        });
        // Attached here and not in RegisterEvent(), so UnregisterEvent(), which clears only the
        // close button, leaves it in place.
        shareBtn->onClick.AddListener(this, &PopupMergeHero::Share);
    });
    // LoadUI() passes bare sprite names, so each sprite needs its atlas chosen beforehand.
    imgBg->Atlas = "ui";
    artWork->Atlas = "heroes";
    uiElement->Atlas = "items";
    imgRarity->Atlas = "items";
}

// A call while the popup is open changes nothing here, so the running countdown and its timers go
// on undisturbed. Otherwise timers left from the last showing are dropped before new ones are set,
// or they could enable closing too early.
void PopupMergeHero::OnAppear(HERO hero, bool needShare) {
    if (IsOpen()) return;
    UIPanel::OnAppear();
    isEnableClose = false;
    CancelAllScheduled();
    Schedule(kEnableClose, delayAnimIn, [this] { EnableClose(); });
    myHero = hero;
    LoadUI(needShare);
    // Scheduled under its own key so that a tap during the intro can cancel it and play the effect
    // at once.
    Schedule(kShowEffect, delayAnimIn, [this] { ShowEffect(); });
    fxDone = false;
    StartCountdown();
}

// Resets what the previous hero may have left, then chooses the art: a looping skeleton if the
// config names one, otherwise a sprite. Without a config entry the sprite name is "Avatar_" plus
// the code's enum name.
void PopupMergeHero::LoadUI(bool needShare) {
    if (shareBtn) shareBtn->gameObject()->SetActive(needShare);
    HideView(heroView.get());
    HideView(noviceView.get());
    if (hr && !hr->skeletonData.empty()) {
        if (artWork) artWork->gameObject()->SetActive(false);
        Play(IsNoviceCode(myHero) ? noviceView.get() : heroView.get(), IdleSkeleton(hr->skeletonData, 1.0f),
             true);
    } else if (artWork) {
        artWork->gameObject()->SetActive(true);
        artWork->SetSprite(hr ? hr->playerAvatar : std::string("Avatar_") + std::string(EnumName(myHero)));
    }
    if (txtName) txtName->SetText(Localization::Get(EnumName(myHero)));
    const RARITY rarity = hr ? hr->Rarity : RARITY::COMMON;
    if (uncommonGroup) uncommonGroup->SetActive(rarity > RARITY::COMMON);
    // A rarity above COMMON can only have come from hr, so hr is not null inside this block.
    if (rarity > RARITY::COMMON) {
        if (uiElement) uiElement->SetSprite(std::string(EnumName(hr->Element)));
        if (imgRarity) {
            auto it = sprRarity.find(rarity);
            imgRarity->SetSprite(it == sprRarity.end() ? std::string() : it->second);
            imgRarity->MakePixelPerfect();
        }
        if (starBar) starBar->Setup(4, rarity, false);
    }
    if (imgBg) {
        auto it = sprBg.find(rarity);
        if (it != sprBg.end()) imgBg->SetSprite(it->second);
    }
    Play(lightEffect.get(), IdleSkeleton("MergeLight", 1.5f), false);
}

// The value runs from 5 to 0 over the intro delay plus 5 seconds. With a delay of 2 that is 7
// seconds, so each number on screen lasts about 1.4 seconds.
void PopupMergeHero::StartCountdown() {
    tween.Kill();
    if (imgProgess) imgProgess->SetFillAmount(1.0f);
    if (txtCloseIn) txtCloseIn->SetText(StringExtensions::FillFormat("Closes in {0} sec", {"5"}));
    // No rounded value equals -1, so the first update always writes the localized text over the
    // placeholder.
    shownSeconds_ = -1;
    tween =
        engine::Tweens::Float(kCountdown, 0.0f, delayAnimIn + kCountdown, [this](float v) { SetCloseIn(v); })
            .SetEase(engine::Ease::Linear)
            .SetUpdate(unscaleTime)
            .SetLink(gameObject())
            .OnComplete([this] {
                // The handle is emptied first, so the Kill() inside Close() doesn't act on the
                // tween whose completion callback is still running.
                tween = engine::Tween();
                Close();
            });
}

// Rounds to the nearest second: 4.6 still reads 5 and 4.4 reads 4, while the bar follows the exact
// value.
void PopupMergeHero::SetCloseIn(float value) {
    if (imgProgess) imgProgess->SetFillAmount(value / kCountdown);
    // The text changes once a second: built only then, not every frame.
    const long seconds = std::lround(value);
    if (!txtCloseIn || seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    txtCloseIn->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::CloseIn),
                                                     {std::to_string(seconds)}));
}

void PopupMergeHero::ShowEffect() {
    if (!hr || hr->Rarity <= RARITY::COMMON) return;
    // listEffect has no COMMON entry, hence the minus one: with RARE numbered 1 it takes entry 0,
    // and LEGENDARY, numbered 3, takes entry 2. The size check below covers rarities without an
    // effect.
    const auto index = static_cast<std::size_t>(EnumToInt(hr->Rarity) - 1);
    if (index < listEffect.size() && listEffect[index]) listEffect[index]->Play();
}

// Reached once per showing, from the timer or from a tap that cancels the timer, so the FirstHero
// tutorial advances from step 2 a single time. Setting fxDone too means that once the intro has
// run its course, one tap is enough to close.
void PopupMergeHero::EnableClose() {
    isEnableClose = true;
    fxDone = true;
    if (TutorialHelper::IsShowingTut() && TutorialHelper::ShowingTut() == Tutorial::FirstHero &&
        TutorialHelper::ShowingStep() == 2)
        PopupTutorial::NextStep();
}

// Works in up to three stages, one per call. The first tap during the intro reveals the result, a
// second one before the timer fires only enables closing, and the next closes. The countdown calls
// this as well, 5 seconds after the enabling timer was due.
void PopupMergeHero::Close() {
    if (!fxDone) {
        // A tap during the intro: the result shows at once and stays open.
        fxDone = true;
        ReturnMergeFx();
        // Without this the pending timer would play the rarity effect a second time.
        CancelScheduled(kShowEffect);
        ShowEffect();
        // The entrance animation is started again, now without its wait.
        delayAnimIn = 0.0f;
        AnimIn();
        return;
    }
    if (!isEnableClose) {
        CancelScheduled(kEnableClose);
        EnableClose();
        return;
    }
    // Stops the countdown, which would otherwise call Close() again on a popup already closed by a
    // tap.
    tween.Kill();
    tween = engine::Tween();
    HideView(heroView.get());
    HideView(noviceView.get());
    UIPanel::Close();
    // Only MIDORI leads into a tutorial, and only when none is showing. FirstEvo comes first if
    // SetupName is done and FirstEvo is not; failing that, an unfinished FirstHero opens at step
    // 5.
    if (TutorialHelper::IsShowingTut() || myHero != HERO::MIDORI) return;
    if (TutorialHelper::IsDone(Tutorial::SetupName) && !TutorialHelper::IsDone(Tutorial::FirstEvo))
        PopupTutorial::Show(Tutorial::FirstEvo, 0);
    else if (!TutorialHelper::IsDone(Tutorial::FirstHero))
        PopupTutorial::Show(Tutorial::FirstHero, 5);
}

// May be called repeatedly: the reference is cleared after the despawn, so the same effect is not
// returned to the pool twice.
void PopupMergeHero::ReturnMergeFx() {
    if (engine::GameObject* fx = mergeFx.get()) SimplePool::Despawn(fx);
    mergeFx = nullptr;
}

// The steps listed are those that wait for this popup to go away; at any other step the tutorial
// stays where it is.
void PopupMergeHero::OnDisappear() {
    UIPanel::OnDisappear();
    ReturnMergeFx();
    if (!TutorialHelper::IsShowingTut()) return;
    const int step = TutorialHelper::ShowingStep();
    switch (TutorialHelper::ShowingTut()) {
        case Tutorial::DispatchAndMerge:
            if (StepIn(step, {3, 8, 11, 14})) PopupTutorial::NextStep();
            break;
        case Tutorial::DoubleTapMerge:
            if (StepIn(step, {1, 4, 7, 15, 18})) PopupTutorial::NextStep();
            break;
        case Tutorial::FirstHero:
            if (step == 3) PopupTutorial::NextStep();
            break;
        default:
            break;
    }
}

void PopupMergeHero::RegisterEvent() {
    // The cast picks the overload without parameters. As Close() is virtual, the click still runs
    // this class's staged version.
    if (btnClose) btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupMergeHero::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}

void PopupMergeHero::Share() {
    // Hidden before the share sheet is requested, so a second tap can't start another share.
    if (shareBtn) shareBtn->gameObject()->SetActive(false);
    // The hero is captured by value and the claim is static, so the callback doesn't depend on the
    // popup, which may by then be closed or showing another hero.
    if (UserDataLinks::DeviceShare) UserDataLinks::DeviceShare([hero = myHero] { ClaimFirstReward(hero); });
}

void PopupMergeHero::ClaimFirstReward(HERO hero) {
    UserProfile* p = UserProfile::Peek();
    if (!p) return;
    const ConfigManager* cfg = ConfigManager::Peek();
    const int gems = cfg && cfg->SubsystemCfg ? cfg->SubsystemCfg->NewHeroShareReward : 0;
    const Reward reward("GEM", gems);
    // Once per hero: a second share is refused.
    if (Applied(ClaimActions::ShareReward(*p, hero, reward))) PopupShowReward::Show(reward, "", 5.0f);
}
