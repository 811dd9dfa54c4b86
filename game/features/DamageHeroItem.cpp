/*
 * Switches a damage board cell between a hero with a share, an open slot and hidden. Both Active
 * overloads set the icon's visibility and the text anew, so a cell can go from one look to
 * another.
 */
#include "game/features/DamageHeroItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UISprite.h"

void DamageHeroItem::Active(HERO codeName, const std::string& percent) {
    if (ItemIcon) {
        ItemIcon->Show();
        ItemIcon->Atlas = heroAtlas;
        ItemIcon->SetSprite(std::string(EnumName(codeName)));
    }
    if (txtPercent) txtPercent->SetText(percent + "%");
    gameObject()->SetActive(true);
}

void DamageHeroItem::Active() {
    if (ItemIcon) {
        ItemIcon->Atlas = heroAtlas;
        ItemIcon->Hide();
    }
    if (txtPercent) txtPercent->SetText("");
    gameObject()->SetActive(true);
}

void DamageHeroItem::Deactive() {
    gameObject()->SetActive(false);
}
