/*
 * Builds a hero avatar and draws it for a mission board entry, a filled slot or an empty one. The
 * registered template creates the widgets and stores them in the item; the Init overloads then set
 * visibility, opacity and the away mark, and leave the hero's looks to Draw. The portrait needs
 * just the hero's code name, while element, stars and backdrop colour depend on the hero's config.
 */
#include "game/features/HeroMissionItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/Hero.h"
#include "game/features/InfoHeroMission.h"
#include "game/heroes/StarBar.h"
#include "game/ui/UILocalize.h"

namespace {

// Null while there is no ConfigManager; Draw copes with that.
const HeroSystemConfig* HeroSystem() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HeroSystemCfg.get() : nullptr;
}

}  // namespace

void HeroMissionItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        HeroMissionItem* item = b.node().AddComponent<HeroMissionItem>();
        b.Anchor(engine::ui::Center).Size(kSize, kSize);
        b.Node("Avatar").Stretch().AddGroup(&item->groupAvatar).Children([&] {
            b.Image("ColorBG", &item->heroColorBG).Stretch().Color(0x3A4660FF).RaycastTarget(false);
            b.Image("Portrait", &item->uiAvatar).Stretch(10).RaycastTarget(false);
            b.Image("Element", &item->uiElement)
                .Size(44, 44)
                .Anchor(engine::ui::TopLeft)
                .Pos(26, -26)
                .RaycastTarget(false);
            item->starBar = StarBar::Make(b, "Stars", 18);
            // Moves the star bar just made to the lower edge: -150 / 2 + 16 = -59 from the centre.
            b.Pos(0, -kSize / 2 + 16);
            b.Image("Dispatched").Stretch().Color(0x000000A0).RaycastTarget(false).Children([&] {
                b.Text("Mark")
                    .Stretch()
                    .FontSize(30)
                    .Bold()
                    .Align(engine::ui::Center)
                    .TextColor(0xFFD966FF)
                    .RaycastTarget(false)
                    .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::HeroAwayLb); });
            });
            // The mark sits inside the Avatar group, so hiding the group hides it too, and the
            // group's alpha also fades it.
            item->objDispatched = &b.node();
        });
    });
}

void HeroMissionItem::Draw(const Hero& hero) {
    const HeroSystemConfig* system = HeroSystem();
    const HeroConfig* config = system ? system->GetHeroByName(hero.CodeName) : nullptr;
    if (uiAvatar) uiAvatar->SetSprite(std::string(EnumName(hero.CodeName)));
    if (uiElement) {
        // Without a config the element icon is switched off instead of keeping the one of an
        // earlier hero. Stars and backdrop are left as they were.
        uiElement->SetEnabled(config != nullptr);
        if (config) uiElement->SetSprite(std::string(EnumName(config->Element)));
    }
    if (starBar && config) starBar->Setup(hero.Star, config->Rarity, false);
    if (heroColorBG && config && system) {
        const ConfigColor c = system->GetBGColor(static_cast<int>(config->Rarity));
        heroColorBG->SetColor(engine::Color(c.r, c.g, c.b, c.a));
    }
}

void HeroMissionItem::Init(const InfoHeroMission& info) {
    if (groupAvatar) {
        groupAvatar->gameObject()->SetActive(true);
        // Alpha on the group fades portrait, backdrop, element and stars together.
        groupAvatar->SetAlpha(info.isDispatched ? 0.6f : 1.0f);
    }
    Draw(info.hero);
    if (objDispatched) objDispatched->SetActive(info.isDispatched);
    gameObject()->SetActive(true);
}

void HeroMissionItem::Init(const Hero& hero) {
    if (groupAvatar) {
        groupAvatar->gameObject()->SetActive(true);
        // Alpha and mark are reset here because the same item may have shown a dispatched hero
        // before.
        groupAvatar->SetAlpha(1.0f);
    }
    Draw(hero);
    if (objDispatched) objDispatched->SetActive(false);
    gameObject()->SetActive(true);
}

void HeroMissionItem::Init() {
    // Just the avatar group goes; the item's own object stays active, so the empty slot still
    // exists in its layout.
    if (groupAvatar) groupAvatar->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}
