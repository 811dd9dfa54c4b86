/*
 * Shows one hero of the formation editor's list and turns a tap into an add or remove request to
 * its Group. Make builds the cell, the group then sets Group, and Init fills in a hero and can be
 * repeated as cells are reused. The toggle serves as a mark of membership and follows the group's
 * answer.
 */
#include "game/heroes/FormationSelectSlot.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/config/HeroConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/Hero.h"
#include "game/heroes/FormationGroup.h"
#include "game/heroes/HeroItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/UISprite.h"

FormationSelectSlot* FormationSelectSlot::Make(engine::ui::Builder& b, const std::string& name, float width,
                                               float height) {
    FormationSelectSlot* item = nullptr;
    b.Image(name).Size(width, height).AddTo<FormationSelectSlot>(&item);
    item->ItemIcon = b.node().AddComponent<UISprite>();
    item->ItemIcon->Atlas = "heroes";
    item->ItemIcon->image = b.Get<engine::ui::Image>();
    b.Children([&] {
        item->MyHero = HeroItem::Make(b, "Hero", width - 10, height - 10);
        b.Pos(0, 0);
        item->Interaction = item->MyHero->Interaction;
        // The card's own click action is dropped, because here a tap should only select.
        if (item->Interaction) item->Interaction->onClick.RemoveAllListeners();
        b.Toggle("InFormation", &item->toggle)
            .Size(46, 46)
            .Anchor(engine::ui::TopRight)
            .Pos(-30, -30)
            .Color(0x10182AFF)
            .Interactable(false);
        if (auto* mark = item->toggle->graphic())
            if (auto* image = mark->GetComponent<engine::ui::Image>())
                image->SetColor(engine::Color(0.25f, 0.85f, 0.4f, 1));
    });
    return item;
}

// A null hero destroys the whole cell, not just its content.
void FormationSelectSlot::Init(const Hero* hero) {
    if (!hero) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Data = hero->CodeName;
    if (MyHero) MyHero->Init(hero);
    const HeroConfig* cfg = hero->GetConfig();
    if (ItemIcon) ItemIcon->SetSprite("BG_Hero_" + std::string(EnumName(cfg ? cfg->Rarity : RARITY::NONE)));
    if (toggle) toggle->SetIsOnWithoutNotify(Group && Group->GetHero(Data));
    if (Interaction) {
        // Cells are initialised repeatedly. Without clearing, listeners could pile up, and one tap
        // might add the hero and remove it again.
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &FormationSelectSlot::SelectHero);
    }
}

// The mark changes only if the group accepts. Tapping the sole remaining hero is refused, so its
// mark stays on; adding to a full formation leaves it off.
void FormationSelectSlot::SelectHero() {
    if (Data == HERO::NONE || !Group) return;
    AudioAssistant::Shot(TYPE_SOUND::SELECT_HERO);
    const bool on = toggle && toggle->isOn();
    if (on) {
        if (Group->RemoveHeroFromFormation(Data) && toggle) toggle->SetIsOnWithoutNotify(false);
    } else if (Group->AddHeroToFormation(Data) && toggle) {
        toggle->SetIsOnWithoutNotify(true);
    }
}
