/*
 * Builds the slide-out menu in the same corner as the button that opens it, and switches the main
 * screen between menu and normal view. Build wires the views and the tween and leaves the menu
 * inactive. ShowMenu activates the group, starts the tween, hides the menu button and may move a
 * tutorial on. Closing is split: HideMenu starts the closing tween with the group still active,
 * and DisableMenu deactivates the group and brings the button back. All three go through
 * UpdateMainGUI, which keeps the two object lists opposite to each other.
 */
#include "game/features/MainSlideMenu.h"

#include <string>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/features/MainScreenStyle.h"
#include "game/features/ProgressionLinks.h"
#include "game/ui/NotifyItem.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TutObjective.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITweenPlayer.h"
#include "game/ui/UITweener.h"

namespace {

using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;

// The menu's feature buttons, in reading order (the navigation's targets).
constexpr ShortcutType kMenuFeatures[] = {
    ShortcutType::HeroList,   ShortcutType::Inventory,   ShortcutType::Academy, ShortcutType::Commander,
    ShortcutType::Mission,    ShortcutType::Radar,       ShortcutType::Hire,    ShortcutType::Training,
    ShortcutType::DailyQuest, ShortcutType::Achievement, ShortcutType::Mail,    ShortcutType::Shop,
};
// The side modes' row below them.
constexpr ShortcutType kMenuModes[] = {ShortcutType::Element};

// Shop has no case of its own and takes its caption from the default. A type newly added to the
// menu lists needs a case here, or it will be labelled as the shop too.
K CaptionOf(ShortcutType type) {
    switch (type) {
        case ShortcutType::HeroList:
            return K::Heroes;
        case ShortcutType::Inventory:
            return K::Inventory;
        case ShortcutType::Academy:
            return K::Academy;
        case ShortcutType::Commander:
            return K::Commander;
        case ShortcutType::Mission:
            return K::Mission;
        case ShortcutType::Radar:
            return K::Drone;
        case ShortcutType::Hire:
            return K::Hire;
        case ShortcutType::Training:
            return K::Training;
        case ShortcutType::DailyQuest:
            return K::DailyQuest;
        case ShortcutType::Achievement:
            return K::Achievement;
        case ShortcutType::Mail:
            return K::Mail;
        case ShortcutType::Element:
            return K::ElementMode;
        default:
            return K::ShopLb;
    }
}

// The tutorial target a menu button stands for (NONE: none).
TutObj TargetOf(ShortcutType type) {
    switch (type) {
        case ShortcutType::HeroList:
            return TutObj::ShortcutHero;
        case ShortcutType::Academy:
            return TutObj::ShortcutAcademy;
        case ShortcutType::Commander:
            return TutObj::SecretaryShortcutBtn;
        case ShortcutType::Radar:
            return TutObj::DroneShortcutBtn;
        case ShortcutType::Hire:
            return TutObj::HireShortcutBtn;
        case ShortcutType::Training:
            return TutObj::TrainingShortcutBtn;
        default:
            return TutObj::NONE;
    }
}

// Marks the builder's current object as a tutorial target.
void MarkTarget(engine::ui::Builder& b, TutObj id) {
    // NONE adds no component at all, so ordinary buttons carry no TutObjective.
    if (id != TutObj::NONE) b.node().AddComponent<TutObjective>()->Type = id;
}

}  // namespace

void MainSlideMenu::Build(engine::ui::Builder& b) {
    b.Button("Menu", &MenuButton)
        .Size(150, 150)
        .Anchor(Align::BottomRight)
        .Pos(-24, 16)
        .Color(S::kButtonColour)
        .Do([&](engine::GameObject&) { MarkTarget(b, TutObj::Menu); })
        .Children([&] {
            b.Image("Icon")
                .Size(96, 96)
                .Anchor(Align::Top)
                .Pos(0, -6)
                .Sprite("MainMenu")
                .RaycastTarget(false);
            S::Caption(b, "Label", nullptr, {150, 36}, Align::Bottom, {0, 4}, 26, Align::Center, 0xFFFFFFFF)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(K::MenuLb); });
        });
    // Both pointers are filled while the group below is built and are used once its children are
    // done.
    engine::ui::RectTransform* group = nullptr;
    UITweener* slide = nullptr;
    b.Image("MenuGroup")
        .Size(760, 658)
        .Anchor(Align::BottomRight)
        .Pos(-24, 16)
        .Color(0x101828F0)
        .Bind(&group);
    b.AddGroup().AddTo<UITweener>(&slide).AddTo<UITweenPlayer>(&menuTween).Children([&] {
        // Shared by both grids, so a feature and a mode look and behave alike. The enum name
        // serves as node name and as icon sprite, which means a new type needs a sprite of that
        // name. MarkTarget works on the builder's current object and so follows Button directly,
        // before any child is added.
        auto featureButton = [&](ShortcutType type) {
            b.Button(std::string(EnumName(type))).Color(S::kButtonColour);
            MarkTarget(b, TargetOf(type));
            b.Children([&] {
                b.Image("Icon")
                    .Size(72, 72)
                    .Anchor(Align::Top)
                    .Pos(0, -6)
                    .Sprite(std::string(EnumName(type)))
                    .RaycastTarget(false);
                S::Caption(b, "Label", nullptr, {170, 34}, Align::Bottom, {0, 4}, 22, Align::Center,
                           0xFFFFFFFF)
                    .With<UILocalize>([type](UILocalize& l) { l.SetKey(CaptionOf(type)); });
                engine::ui::Image* badge = nullptr;
                b.Image("Badge", &badge)
                    .Size(30, 30)
                    .Anchor(Align::TopRight)
                    .Pos(-4, -4)
                    .RaycastTarget(false);
                auto* icon = badge->gameObject()->AddComponent<UISprite>();
                icon->Atlas = "icons";
                icon->image = badge;
                auto* note = badge->gameObject()->AddComponent<NotifyItem>();
                note->Feature = type;
                note->Icon = icon;
                // The badge starts hidden, with its feature and icon already assigned.
                badge->gameObject()->SetActive(false);
            });
            // By value, since the handler outlives this call of the lambda.
            b.OnClick([type] { Shortcut::GoTo(type); });
        };
        // Four columns take 4 * 170 + 3 * 10 = 710 of the 720 width. The twelve features then fill
        // three rows, 3 * 124 + 2 * 14 = 400, exactly the node's height; a thirteenth would need a
        // fourth row and a taller node.
        b.Node("Features")
            .Size(720, 400)
            .Anchor(Align::Top)
            .Pos(0, -20)
            .Grid({170, 124}, {10, 14})
            .Children([&] {
                for (ShortcutType type : kMenuFeatures) featureButton(type);
            });
        // The offset is the features' 20 plus their height of 400 plus one row gap of 14, so this
        // row continues the grid above. It must move when the features' height changes. One row
        // holds up to four modes.
        b.Node("Modes")
            .Size(720, 124)
            .Anchor(Align::Top)
            .Pos(0, -434)
            .Grid({170, 124}, {10, 14})
            .Children([&] {
                for (ShortcutType type : kMenuModes) featureButton(type);
            });
        // No tap handler is attached here; the button is reached through CloseButton, as the menu
        // button is through MenuButton.
        b.Button("Close", &CloseButton).Size(150, 70).Anchor(Align::Bottom).Pos(0, 14).Color(0x5A2A1AE0);
        S::LocalizedLabel(b, K::Close, 28);
        // Shown in the open menu while the player has no linked social account.
        engine::ui::RectTransform* link = nullptr;
        b.Button("LinkAccount")
            .Size(260, 56)
            .Anchor(Align::BottomLeft)
            .Pos(20, 20)
            .Color(0x2B4A8CE6)
            .Bind(&link);
        S::LocalizedLabel(b, K::LinkAccountLb, 24);
        b.OnClick([] { ProgressionLinks::Call(ProgressionLinks::SocialLogin, "social login"); });
        // Kept so that UpdateMainGUI can show or hide the link each time the menu opens.
        btnFacebookLabel = link->gameObject();
        b.Button("Setting").Size(180, 56).Anchor(Align::BottomRight).Pos(-20, 20).Color(0x2B4A8CE6);
        S::LocalizedLabel(b, K::SettingTitle, 24);
        b.OnClick([] { Shortcut::GoTo(ShortcutType::Setting); });
    });
    // With the children done, the builder must be back on MenuGroup, whose canvas group becomes
    // the tween's root. slide has to be complete before menuTween gets it in its list.
    slide->Root = b.Get<engine::ui::CanvasGroup>();
    slide->Anims = {{ANIM::MOVE_RIGHT, 0.0f, 0.25f, 300.0f, 0.0f}, {ANIM::FADE, 0.0f, 0.25f, 0.0f, 1.0f}};
    menuTween->ListTween = {slide};
    MenuGroup = group->gameObject();
    MenuGroup->SetActive(false);
}

// The order matters: the group is made active before its tween starts, and onOpening runs while
// the objects in MenuTurnOffObjects are still as they were. The tutorial comes last, when the
// menu's buttons are already active.
void MainSlideMenu::ShowMenu() {
    isShowingMenu = true;
    S::SetActive(MenuGroup, true);
    if (menuTween) menuTween->PlayForward();
    if (MenuButton) MenuButton->gameObject()->SetActive(false);
    if (onOpening) onOpening();
    UpdateMainGUI(true);
    // The link may be unset, so it is tested before the call.
    if (ProgressionLinks::SetShipTierInfo) ProgressionLinks::SetShipTierInfo(true);
    const Tutorial tut = TutorialHelper::ShowingTut();
    const int step = TutorialHelper::ShowingStep();
    // Pairs of a tutorial and the step at which opening the menu moves it on. FirstHero advances
    // at step 6, for example, while at step 5 opening the menu changes nothing.
    static constexpr std::pair<Tutorial, int> kAdvance[] = {
        {Tutorial::LevelUpAcademy, 1}, {Tutorial::FirstHero, 6}, {Tutorial::FirstReturn, 3},
        {Tutorial::FirstUpgrade, 1},   {Tutorial::FirstEvo, 2},  {Tutorial::TrainingTut, 1},
        {Tutorial::SecretaryTut, 2},   {Tutorial::DroneTut, 2},  {Tutorial::HireTut, 2},
    };
    for (const auto& [t, s] : kAdvance)
        if (t == tut && s == step) {
            // The tutorial and step were read before the loop, and leaving it here keeps one
            // opening to one NextStep.
            PopupTutorial::NextStep();
            break;
        }
}

// Leaves MenuGroup active and MenuButton hidden, since deactivating the group at once would cut
// the closing tween short. DisableMenu makes those two changes. The screen objects return
// immediately, without waiting for the tween.
void MainSlideMenu::HideMenu() {
    isShowingMenu = false;
    if (menuTween) menuTween->PlayReserve();
    UpdateMainGUI(false);
    if (ProgressionLinks::SetShipTierInfo) ProgressionLinks::SetShipTierInfo(false);
}

// Plays no tween and does not touch isShowingMenu; HideMenu is what clears that flag.
void MainSlideMenu::DisableMenu() {
    S::SetActive(MenuGroup, false);
    if (MenuButton) MenuButton->gameObject()->SetActive(true);
    UpdateMainGUI(false);
    if (ProgressionLinks::SetShipTierInfo) ProgressionLinks::SetShipTierInfo(false);
}

void MainSlideMenu::UpdateMainGUI(bool menuOn) {
    for (auto& go : MenuTurnOnObjects) S::SetActive(go, menuOn);
    for (auto& go : MenuTurnOffObjects) S::SetActive(go, !menuOn);
    // The link button sits inside the menu, so its state matters only on opening. Reading
    // FacebookID each time picks up an account linked since the last opening.
    if (menuOn) S::SetActive(btnFacebookLabel, DataManager::FacebookID.empty());
}
