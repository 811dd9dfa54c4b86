/*
 * Builds one star tab of the attack-pattern popup and passes its taps on to the popup. Make fixes
 * the star and the owner, and Init, called afterwards with a rarity, wires the button and draws
 * the stars.
 */
#include "game/heroes/AttackPatternTab.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/heroes/PopupAttackPattern.h"
#include "game/heroes/StarBar.h"

AttackPatternTab* AttackPatternTab::Make(engine::ui::Builder& b, PopupAttackPattern& owner, int star,
                                         float width) {
    AttackPatternTab* tab = nullptr;
    b.Button("Star" + std::to_string(star)).Size(width, 70).Color(0x2C3A5CFF).AddTo<AttackPatternTab>(&tab);
    tab->Star = star;
    tab->popup = &owner;
    // Fetched before Children adds further nodes, while the button is still the builder's current
    // one.
    tab->interact = b.Get<engine::ui::Button>();
    b.Children([&] {
        // The toggle is transparent and takes no raycasts, so taps reach the button beneath it.
        b.Toggle("Toggle", &tab->toggle).Stretch().Color(0x00000000).RaycastTarget(false);
        if (auto* mark = tab->toggle->graphic())
            if (auto* image = mark->GetComponent<engine::ui::Image>())
                image->SetColor(engine::Color(1, 0.85f, 0.4f, 0.3f));
        tab->starBar = StarBar::Make(b, "Stars", 24);
    });
    return tab;
}

void AttackPatternTab::Init(RARITY rarity) {
    if (interact) {
        // Keeps a repeated Init from opening the star several times per tap.
        interact->onClick.RemoveAllListeners();
        interact->onClick.AddListener(this, &AttackPatternTab::ShowInfo);
    }
    if (starBar) starBar->Setup(Star, rarity, false);
}

void AttackPatternTab::ShowInfo() {
    if (popup) popup->ShowInfo(Star);
}
