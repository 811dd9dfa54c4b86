/*
 * Opens the preview scene and lets the player switch the shown hero's star. Open stores the
 * request in AttackPreviewScene's statics and starts the load; when that succeeds, Show creates
 * the panel, and OnAppear fills in the name and icons. OnAppear and the star buttons both end in
 * ShowStar, which recolours the buttons and has the field's spawner replace its hero.
 */
#include "game/modes/preview/ScreenAttackPreview.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/HeroConfig.h"
#include "game/config/enums/SCENE_INDEX.h"
#include "game/features/ProgressionLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/modes/preview/AttackPatternSpawner.h"
#include "game/modes/preview/AttackPreviewScene.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"

namespace {
constexpr std::uint32_t kStarOff = 0x2C3A5CFF;
constexpr std::uint32_t kStarOn = 0x8A6D1EFF;
}  // namespace

void ScreenAttackPreview::Open(HERO hero, int star) {
    // Stored before the load starts, since the scene's Build reads the hero and star from these
    // statics.
    AttackPreviewScene::requestedHero = hero;
    AttackPreviewScene::requestedStar = star;
    GUIManager* gui = GUIManager::Instance();
    // The UI layer is off while the scene loads; both the failed start below and the completion
    // callback have to turn it on again.
    if (gui && gui->LayerUI()) gui->LayerUI()->SetEnabled(false);
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(EnumToInt(SCENE_INDEX::PREVIEW));
    if (!load) {
        if (gui && gui->LayerUI()) gui->LayerUI()->SetEnabled(true);
        return;
    }
    load->OnCompleted([](engine::AsyncOperation& op) {
        // Looked up again because the callback runs later and should not depend on the pointer
        // taken before the load.
        GUIManager* g = GUIManager::Instance();
        if (g && g->LayerUI()) g->LayerUI()->SetEnabled(true);
        // A failed load brings the layer back but opens no preview panel.
        if (!op.failed()) Show();
    });
}

ScreenAttackPreview* ScreenAttackPreview::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenAttackPreview>(UI_PANEL::AttackPreviewScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

void ScreenAttackPreview::Build(engine::ui::Builder& b) {
    using engine::ui::Align;
    // See-through: the field behind is what the screen is for.
    PanelLayout::ScreenFrame(b, *this, 0x00000000, "AttackPreviewLb", 0xFFD966FF, &btnClose);
    b.Text("Name", &txtName)
        .Size(700, 70)
        .Pos(-560, 400)
        .FontSize(44)
        .Bold()
        .Align(Align::Left)
        .RaycastTarget(false);
    // One button per star: its number and a star of the hero's rarity.
    b.Node("Stars").Size(1300, 90).Anchor(Align::Bottom).Pos(0, 80).Row(12).Children([&] {
        for (int i = 0; i < kStars; ++i) {
            const auto k = static_cast<std::size_t>(i);
            b.Button("Star" + std::to_string(kFirstStar + i), &btnStar[k]).Size(310, 80).Color(kStarOff);
            b.Children([&] {
                b.Text("Number")
                    .Size(80, 70)
                    .Pos(-30, 0)
                    .FontSize(44)
                    .Bold()
                    .Align(Align::Right)
                    .RaycastTarget(false)
                    .Label(std::to_string(kFirstStar + i));
                b.Image("Star", &starIcons[k]).Size(56, 56).Pos(40, 0).RaycastTarget(false);
            });
        }
    });
}

void ScreenAttackPreview::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    const HERO hero = AttackPreviewScene::requestedHero;
    const HeroConfig* cfg = HeroLook::Config(hero);
    if (txtName) txtName->SetText(Localization::Get(EnumName(hero)));
    // A hero without a configuration row gets the COMMON star sprite.
    const std::string sprite = "STAR_" + std::string(EnumName(cfg ? cfg->Rarity : RARITY::COMMON));
    for (auto& icon : starIcons)
        if (icon) icon->SetSprite(sprite);
    // Goes through ShowStar so that appearing also puts the hero on the field, not just the button
    // colours.
    ShowStar(AttackPreviewScene::requestedStar);
}

void ScreenAttackPreview::ShowStar(int star) {
    AttackPreviewScene::requestedStar = star;
    // Star 6 lights the button with i = 2; a star above 7 matches no button, yet the hero is still
    // spawned at it.
    for (int i = 0; i < kStars; ++i)
        if (auto& btn = btnStar[static_cast<std::size_t>(i)])
            if (auto* image = btn->GetComponent<engine::ui::Image>())
                image->SetColor(engine::Color::FromRGBA(kFirstStar + i == star ? kStarOn : kStarOff));
    AttackPatternSpawner* spawner = AttackPatternSpawner::Peek();
    // Without a spawner the colours and the stored request have changed, but no hero is placed.
    if (!spawner) return;
    spawner->hero = AttackPreviewScene::requestedHero;
    spawner->star = star;
    spawner->OnChangeHero();
}

void ScreenAttackPreview::Close() {
    ProgressionLinks::GoBackToMainScene(nullptr);
    UIPanel::Close();
}

void ScreenAttackPreview::RegisterEvent() {
    PanelLayout::Rebind(btnClose.get(), [this] { Close(); });
    // The index is captured by value, so each button keeps its own star: i = 3 shows star 7.
    for (int i = 0; i < kStars; ++i)
        PanelLayout::Rebind(btnStar[static_cast<std::size_t>(i)].get(),
                            [this, i] { ShowStar(kFirstStar + i); });
}
