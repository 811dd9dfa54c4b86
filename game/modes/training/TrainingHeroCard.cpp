/*
 * Builds a hero card from nested UI nodes and fills it with one hero's picture, element, stars and
 * rarity colour. InitHero looks the hero up in the profile and the config and passes the values to
 * Init, which offers them to the InitHeroCard link before drawing the card itself. Make has to run
 * first, since it fills the references that Init draws through.
 */
#include "game/modes/training/TrainingHeroCard.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/heroes/StarBar.h"
#include "game/modes/training/TrainingLinks.h"
#include "game/ui/UISprite.h"

namespace {
// Has the same value as the constant in TrainingHeroItemTotalDamage.cpp; keep the two equal, or an
// unowned hero shows different stars on the two widgets.
constexpr int kConfiguredHeroStar = 4;
}

TrainingHeroCard* TrainingHeroCard::Make(engine::ui::Builder& b, const std::string& name, float size) {
    TrainingHeroCard* card = nullptr;
    b.Image(name).Size(size, size).Color(0x394150FF).RaycastTarget(false);
    engine::GameObject& node = b.node();
    card = node.AddComponent<TrainingHeroCard>();
    card->imgBg = node.GetComponent<engine::ui::Image>();
    b.Children([&] {
        b.Image("Avatar").Stretch(size * 0.08f).RaycastTarget(false).AddTo<UISprite>(&card->uiAvatar);
        card->uiAvatar->Atlas = "heroes";
        b.Image("Element")
            .Size(size * 0.28f, size * 0.28f)
            .Anchor(engine::ui::TopLeft)
            .RaycastTarget(false)
            .AddTo<UISprite>(&card->uiElement);
        card->uiElement->Atlas = "elements";
        card->starBar = StarBar::Make(b, "Stars", size * 0.16f);
        // Acts on the builder's current node, so it must directly follow the star bar it places.
        b.Anchor(engine::ui::Bottom).Pos(0, size * 0.1f);
    });
    return card;
}

engine::Color TrainingHeroCard::RarityColor(RARITY rarity) {
    const ConfigManager* cfg = ConfigManager::Peek();
    // Rarity numbers count from 1 and the colour list from 0: number 3 reads entry 2, while 0
    // gives -1 and ends at the default colour below, as does a number past the list's end.
    const int index = EnumToInt(rarity) - 1;
    if (cfg && cfg->HeroSystemCfg && index >= 0 &&
        index < static_cast<int>(cfg->HeroSystemCfg->HeroBackgroundColorByRarity.size())) {
        const ConfigColor& c =
            cfg->HeroSystemCfg->HeroBackgroundColorByRarity[static_cast<std::size_t>(index)];
        return {c.r, c.g, c.b, c.a};
    }
    return engine::Color::FromRGBA(0x394150FF);
}

void TrainingHeroCard::Init(HERO code, ELEMENT element, RARITY rarity, int star) {
    codeName = code;
    gameObject()->SetActive(true);
    // The link is tested before the call because calling an empty std::function throws. A link
    // that returns false leaves the drawing to the lines below.
    if (TrainingLinks::InitHeroCard &&
        TrainingLinks::InitHeroCard(*gameObject(), code, element, rarity, star))
        return;
    if (imgBg) imgBg->SetColor(RarityColor(rarity));
    if (uiAvatar) uiAvatar->SetSprite(std::string(EnumName(code)));
    if (uiElement) uiElement->SetSprite(std::string(EnumName(element)));
    if (starBar) starBar->Setup(star, rarity, false);
}

void TrainingHeroCard::InitHero(HERO code) {
    const UserProfile* p = UserProfile::Peek();
    const Hero* owned = p && p->Heroes ? p->Heroes->GetHero(code) : nullptr;
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
    Init(code, row ? row->Element : ELEMENT::NONE, row ? row->Rarity : RARITY::NONE,
         owned ? owned->Star : kConfiguredHeroStar);
}
