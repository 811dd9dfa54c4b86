/*
 * Lays an invisible, full-size toggle over a hero card and reports the pick to the channel popup.
 * Make builds the nodes, Init ties them to one hero, and a later toggle change runs Select, which
 * hands the popup that hero's code, or NONE when switched off. Neither Make nor Init sets popup,
 * and while it is null a tap only plays the sound.
 */
#include "game/heroes/ChannelHeroSelectItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/data/Hero.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/PopupChannelSelect.h"
#include "game/ui/AudioAssistant.h"

ChannelHeroSelectItem* ChannelHeroSelectItem::Make(engine::ui::Builder& b, const std::string& name,
                                                   float width, float height) {
    ChannelHeroSelectItem* item = nullptr;
    b.Node(name).Size(width, height).AddTo<ChannelHeroSelectItem>(&item).Children([&] {
        item->card = HeroItem::Make(b, "Card", width, height);
        b.Pos(0, 0);
        b.Toggle("Pick", &item->toggle).Stretch().Color(0x00000000);
        if (auto* mark = item->toggle->graphic())
            if (auto* image = mark->GetComponent<engine::ui::Image>())
                image->SetColor(engine::Color(0.25f, 0.85f, 0.4f, 0.35f));
    });
    return item;
}

void ChannelHeroSelectItem::Init(const Hero* hero) {
    if (!hero) {
        gameObject()->SetActive(false);
        return;
    }
    Data = hero->CodeName;
    if (card) card->Init(hero);
    // Clearing first keeps a single Select registered when the item is filled again. The reset to
    // off is silent, so a refill plays no sound and leaves the popup's choice alone.
    if (toggle) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener(this, &ChannelHeroSelectItem::Select);
    }
}

void ChannelHeroSelectItem::Select(bool on) {
    AudioAssistant::Shot(TYPE_SOUND::SELECT_HERO);
    if (popup) popup->InitHeroInfo(on ? Data : HERO::NONE);
}
