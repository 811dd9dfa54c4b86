/*
 * Draws one reward as a cell. Build creates the widgets and binds them to the fields; Init stores
 * the reward, sends it by type to DrawItem or DrawHero, then wires the button and the tooltip.
 * Both drawing paths set star bar, atlas and backdrop, so a cell can change from one kind to the
 * other. On a dismiss cell a click reads the stored reward and raises the hero's removal on the
 * event hub.
 */
#include "game/features/RewardItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/heroes/StarBar.h"
#include "game/ui/ShowTooltipItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
constexpr int kLastNovice = 11;  // HERO codes above it are heroes

engine::Color ToColor(const ConfigColor& c) {
    return {c.r, c.g, c.b, c.a};
}

// Null while the configuration is absent; callers then treat the hero as having no rarity.
const HeroSystemConfig* HeroSystem() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}
}  // namespace

void RewardItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        b.Size(200, 200);
        b.node().AddComponent<RewardItem>()->Build(b, 200.0f);
    });
}

void RewardItem::Build(engine::ui::Builder& b, float size) {
    // The layout is written for a 200-unit cell and scaled from there: a size of 100 gives s = 0.5
    // and a 75 x 75 icon.
    const float s = size / 200.0f;
    b.Children([&] {
        b.Image("HeroBG", &heroColorBg).Stretch(6 * s).Color(0x00000000).RaycastTarget(false).AddMask();
        // Fetched here because the builder still stands on the backdrop; after the next call it
        // stands on the button.
        heroColorMask = b.Get<engine::ui::RectMask2D>();
        b.Button("Icon", &Interaction).Size(150 * s, 150 * s).Pos(0, 12 * s).Color(0x3A4A66FF);
        auto* icon = b.node().AddComponent<UISprite>();
        icon->image = b.Get<engine::ui::Image>();
        ItemIcon = icon;
        TooltipItem = b.node().AddComponent<ShowTooltipItem>();
        b.Text("Quantity")
            .StretchX(4 * s, 4 * s, engine::ui::Bottom)
            .Height(48 * s)
            .Pos(0, 4 * s)
            .FontSize(static_cast<int>(34 * s))
            .Bold()
            .Align(engine::ui::Right)
            .RaycastTarget(false)
            .AddTo<UILabel>(&QuantityLb);
        StarBar* bar = StarBar::Make(b, "StarBar", 26 * s);
        b.Pos(0, 70 * s);
        starBar = bar;
        b.Image("Fade", &imgFade).Stretch().Color(0xFFFFFF00).RaycastTarget(false);
    });
}

void RewardItem::Init(const Reward& reward) {
    // InteractAction works from this copy, long after the caller's reward may be gone.
    Data = reward;
    switch (reward.Type) {
        case REWARD_TYPE::RESOURCE:
        case REWARD_TYPE::DRONE:
            DrawItem(reward);
            break;
        case REWARD_TYPE::HERO:
            DrawHero(reward);
            break;
        default:
            break;  // NONE and BUFF keep what the cell shows
    }
    if (Interaction) {
        // Init can run again on the same cell, and without the clearing one click would call
        // InteractAction once per Init.
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &RewardItem::InteractAction);
    }
    if (TooltipItem) TooltipItem->Setup(reward.CodeName());
}

void RewardItem::DrawItem(const Reward& reward) {
    if (starBar) starBar->gameObject()->SetActive(false);
    if (ItemIcon) {
        ItemIcon->Atlas = itemAtlas;
        if (CustomizeScale) ItemIcon->transform()->SetLocalScale(ItemScale);
    }
    UIItem::Init(reward.CodeName(), reward.Quantity);
    if (QuantityLb) {
        // The prefix goes in front of the text already in the label, so this must follow
        // UIItem::Init.
        if (OverrideXCharacter)
            QuantityLb->SetText("x" + QuantityLb->text());
        else
            QuantityLb->SetColor(engine::Color(1, 1, 1, 1));
    }
    SetBackdrop(false, engine::Color(0, 0, 0, 0));
}

void RewardItem::DrawHero(const Reward& reward) {
    // A name that is no hero code falls back to HERO::NONE.
    const HERO code = EnumParse(reward.CodeName(), HERO::NONE);
    const HeroSystemConfig* system = HeroSystem();
    const HeroConfig* hero = system ? system->GetHeroByName(code) : nullptr;
    if (!hero)
        engine::LogWarning("RewardItem: the hero reward '" + reward.CodeName() +
                           "' has no hero configuration; drawn without rarity");
    // Without a configuration the cell draws as rarity 0: no star bar, white text, no backdrop.
    const int rarity = hero ? static_cast<int>(hero->Rarity) : 0;
    if (starBar) {
        // The limit is exclusive: code 11 hides the bar, while 12 shows it if the hero is
        // configured and the flag is set.
        const bool show = hero && ShowStarBarForHero && static_cast<int>(code) > kLastNovice;
        starBar->gameObject()->SetActive(show);
        if (show) starBar->Setup(reward.Param.value_or(0), hero->Rarity, false);
    }
    if (ItemIcon) {
        ItemIcon->Atlas = heroAtlas;
        if (CustomizeScale) ItemIcon->transform()->SetLocalScale(HeroScale);
    }
    if (QuantityLb)
        QuantityLb->SetColor(system ? ToColor(system->GetTextColor(rarity)) : engine::Color(1, 1, 1, 1));
    UIItem::Init(reward.CodeName(), reward.Quantity);
    // Heroes get the prefix regardless of OverrideXCharacter, which only items consult.
    if (QuantityLb) QuantityLb->SetText("x" + QuantityLb->text());
    if (rarity <= 0 || !system)
        SetBackdrop(false, engine::Color(0, 0, 0, 0));
    else
        SetBackdrop(true, ToColor(system->GetBGColor(rarity)));
}

void RewardItem::SetBackdrop(bool on, const engine::Color& color) {
    if (!heroColorBg) return;
    // Switching off still writes the color; callers pass a fully transparent one, so nothing of an
    // earlier hero's backdrop remains.
    heroColorBg->SetColor(color);
    if (heroColorMask) heroColorMask->SetEnabled(on);
}

void RewardItem::SetActiveItem(bool isActive) {
    // The overlay stays in place; only its alpha changes, from 0 when active to half-covering
    // white when dimmed.
    if (imgFade) imgFade->SetColor(engine::Color(1, 1, 1, isActive ? 0.0f : 0.5f));
}

void RewardItem::InteractAction() {
    if (!IsDismissItem) return;
    const HERO code = EnumParse(Data.CodeName(), HERO::NONE);
    // A reward without a star value gets one on its first click: kNewHeroStar when the configured
    // rarity is above 0, otherwise 0. It is kept in Data, so the event below can dereference Param
    // and later clicks send the same star.
    if (!Data.Param) {
        const HeroSystemConfig* system = HeroSystem();
        const HeroConfig* hero = system ? system->GetHeroByName(code) : nullptr;
        Data.Param = hero && static_cast<int>(hero->Rarity) > 0 ? kNewHeroStar : 0;
    }
    if (auto* hub = EventGlobalManager::Instance()) hub->OnRemoveHeroFromDismiss.Raise(code, *Data.Param);
}
