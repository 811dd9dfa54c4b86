/*
 * Builds a row of stars with a percentage and fills it for one star count. Make creates the
 * widgets, and Init can then be called repeatedly to show another star or move the highlight.
 */
#include "game/heroes/TeamBuffItem.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "game/config/ConfigLookup.h"
#include "game/config/HeroConfig.h"
#include "game/heroes/StarBar.h"
#include "game/ui/UILabel.h"

TeamBuffItem* TeamBuffItem::Make(engine::ui::Builder& b, const std::string& name, float width) {
    TeamBuffItem* row = nullptr;
    b.Image(name).Size(width, 64).Color(0x222C46FF).AddTo<TeamBuffItem>(&row).Children([&] {
        b.Image("Highlight").Stretch().Color(0xFFD96640).RaycastTarget(false).Bind(&row->highlight);
        row->starBar = StarBar::Make(b, "Stars", 34);
        // Applies to the star bar just made, so it has to follow StarBar::Make directly; x comes
        // to 40 + 119 = 159.
        b.Anchor(engine::ui::Left).Pos(40 + 34 * 3.5f, 0);
        b.Text("Value")
            .Size(200, 56)
            .Anchor(engine::ui::Right)
            .Pos(-120, 0)
            .FontSize(30)
            .Align(engine::ui::Right)
            .RaycastTarget(false)
            .AddTo<UILabel>(&row->QuantityLb);
    });
    return row;
}

void TeamBuffItem::Init(const HeroConfig& cfg, int star, bool current) {
    if (starBar) starBar->Setup(star, cfg.Rarity, false);
    // Star 5 asks for level 1 and star 6 for level 2.
    const float value = ValueAtLevel(cfg.TeamBuffValue, static_cast<long long>(star) - 4, 0.0f);
    // The g format drops trailing zeros: 5.0 gives "+5%" and 7.5 gives "+7.5%".
    if (QuantityLb) QuantityLb->SetText(fmt::format("+{:g}%", value));
    if (highlight) highlight->SetActive(current);
}
