/*
 * Builds a small world-space panel under a marker object and fills it with the selected unit's
 * name, rank and combat points. Ensure creates the panel once per marker; Init then reads
 * Context::selectedHero, so the selection must be set before it is called. Heroes and novices
 * share the panel, and Init shows the parts for one and hides those for the other.
 */
#include "game/modes/field/InfoHero.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/PlayerParameter.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Context.h"
#include "game/core/Utils.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/StarBar.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// The panel is laid out in pixels and drawn at this many world units per pixel.
constexpr float kWorldPerPixel = 0.01f;

// Relies on the order of the enum: codes up to and including NOVICE11 are novices and everything
// after is a hero, so a new novice must not be placed behind it.
bool IsHeroCode(HERO h) {
    return EnumToInt(h) > EnumToInt(HERO::NOVICE11);
}
}  // namespace

// Can be called repeatedly: a marker that already has the component gets the same one back. The
// texts stay unfilled until Init runs.
InfoHero* InfoHero::Ensure(engine::GameObject& marker) {
    if (auto* existing = marker.GetComponent<InfoHero>()) return existing;
    engine::GameObject* root = engine::GameObject::Create("InfoPanel", marker.transform());
    engine::ui::Builder b(*root);
    auto* panelCanvas = root->AddComponent<engine::ui::Canvas>();
    panelCanvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    panelCanvas->SetSortingLayerName("UI");
    panelCanvas->SetSortingOrder(50);
    // Centred on the marker (it has no rectangle to stretch over) and placed
    // only now: a new canvas first lays itself out over the screen.
    b.Anchor(engine::ui::Center).Size(360, 130);
    root->transform()->SetLocalPosition({0.0f, 1.45f, 0.0f});
    // At 0.01 units per pixel, the 360 by 130 panel measures 3.6 by 1.3 units before any scale on
    // the marker.
    root->transform()->SetLocalScale({kWorldPerPixel, kWorldPerPixel, 1.0f});

    InfoHero* info = marker.AddComponent<InfoHero>();
    info->canvas = panelCanvas;
    info->sprRarity = {"Frame_RARE", "Frame_EPIC", "Frame_LEGENDARY"};
    b.Image("Back").Stretch().Color(0x101828C8).RaycastTarget(false);
    engine::GameObject* group = nullptr;
    b.Node("Hero").Stretch().Children([&] {
        // Inside the callback the builder's parent is the Hero node itself, which is kept so Init
        // can switch the whole group.
        group = &b.parent();
        b.Image("Rarity").Size(110, 36).Pos(-110, 36).RaycastTarget(false).AddTo<UISprite>(&info->imgRarity);
        info->starBar = StarBar::Make(b, "Stars", 26);
        b.Pos(70, 36);
        b.Text("LevelName")
            .Size(340, 40)
            .Pos(0, -4)
            .FontSize(26)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&info->txtLevelName);
    });
    info->heroGroup = group;
    b.Text("NoviceName")
        .Size(340, 44)
        .Pos(0, 22)
        .FontSize(28)
        .Bold()
        .Align(engine::ui::Center)
        .RaycastTarget(false)
        .AddTo<UILabel>(&info->txtNoviceName);
    b.Text("CombatPoint")
        .Size(340, 40)
        .Pos(0, -44)
        .FontSize(26)
        .Align(engine::ui::Center)
        .TextColor(0xFFD966FF)
        .RaycastTarget(false)
        .AddTo<UILabel>(&info->txtCombatPoint);
    info->imgRarity->Atlas = "items";
    // The canvas is assigned only after the component was added, so an enable during that step
    // would have found none. Calling it here sets the camera.
    info->OnEnable();
    return info;
}

void InfoHero::OnEnable() {
    if (canvas) canvas->SetWorldCamera(engine::Camera::main());
}

void InfoHero::Init() {
    const AbsPlayerController* unit = Context::selectedHero.get();
    // Without a selected unit the panel keeps its last content.
    if (!unit) return;
    const HERO code = unit->codeName;
    const bool isHero = IsHeroCode(code);
    if (heroGroup) heroGroup->SetActive(isHero);
    if (txtNoviceName) txtNoviceName->gameObject()->SetActive(!isHero);
    if (isHero) {
        const UserProfile* p = UserProfile::Peek();
        const Hero* owned = p && p->Heroes ? p->Heroes->GetHero(code) : nullptr;
        const ConfigManager* cfg = ConfigManager::Peek();
        const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
        const RARITY rarity = row ? row->Rarity : RARITY::COMMON;
        // Rarity 1 maps to index 0, Frame_RARE, and 3 to Frame_LEGENDARY. Any other value falls
        // outside the list and leaves the frame unchanged.
        const int index = EnumToInt(rarity) - 1;
        if (imgRarity && index >= 0 && index < static_cast<int>(sprRarity.size()))
            imgRarity->SetSprite(sprRarity[static_cast<std::size_t>(index)]);
        // A hero the player does not own is shown with 4 stars, and below with level 1.
        if (starBar) starBar->Setup(owned ? owned->Star : 4, rarity, false);
        if (txtLevelName)
            txtLevelName->SetText("Lv." + std::to_string(owned ? owned->Level : 1) + " " +
                                  Localization::Get(EnumName(code)));
    } else if (txtNoviceName) {
        txtNoviceName->SetText(Localization::Get(EnumName(code)));
    }
    // A unit without computed stats shows zero combat points.
    const HeroBaseStat* stat = unit->playerParameter ? unit->playerParameter->statAll.get() : nullptr;
    if (txtCombatPoint) txtCombatPoint->SetText(Utils::ToFormatString(stat ? stat->GetCombatPoint() : 0.0));
}
