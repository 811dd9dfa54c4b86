/*
 * Builds a list row for a team tactic and fills it from the tactic's data. Make creates the fixed
 * parts and an empty container for the element icons. Init keeps a copy of the tactic in MyCfg,
 * grows the pool of small icons to the number of elements, then fills those in use and hides the
 * rest. The pool is kept between calls, so one row can show tactics of different sizes.
 */
#include "game/heroes/TeamTacticItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/enums/EnumTraits.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// Works on the node the builder stands on, which must already have its Image, so it is called
// right after b.Image.
UISprite* SpriteOn(engine::ui::Builder& b) {
    auto* s = b.node().AddComponent<UISprite>();
    s->Atlas = "heroes";
    s->image = b.Get<engine::ui::Image>();
    return s;
}

}  // namespace

TeamTacticItem* TeamTacticItem::Make(engine::ui::Builder& b, const std::string& name, float width,
                                     float height) {
    TeamTacticItem* item = nullptr;
    b.Image(name).Size(width, height).Color(0x222C46FF).AddTo<TeamTacticItem>(&item).Children([&] {
        engine::GameObject* mark = nullptr;
        b.Image("Highlight").Stretch().Color(0xFFD96640).RaycastTarget(false).Bind(&mark);
        item->highlight = mark;
        b.Image("Icon")
            .Size(height - 10, height - 10)
            .Anchor(engine::ui::Left)
            .Pos(height / 2 + 6, 0)
            .RaycastTarget(false);
        item->ItemIcon = SpriteOn(b);
        b.Node("Requirements", &item->miniIconList)
            .Size(330, height - 6)
            .Anchor(engine::ui::Left)
            .Pos(height + 180, 0)
            .Row(6);
        // The text takes what the icon and the requirements leave over: width 900 and height 60
        // give a width of 460 and an x of -240.
        b.Text("Bonus")
            .Size(width - height - 380, height - 6)
            .Anchor(engine::ui::Right)
            .Pos(-(width - height - 380) / 2 - 10, 0)
            .FontSize(22)
            .Align(engine::ui::Left)
            .RaycastTarget(false)
            .AddTo<UILabel>(&item->QuantityLb);
    });
    return item;
}

// A null tactic clears MyCfg and returns before any widget or the row's active state is touched.
void TeamTacticItem::Init(const TeamTactic* tactic, bool isCurrent) {
    if (!tactic) {
        MyCfg.reset();
        return;
    }
    MyCfg = *tactic;
    // Creates just the icons still lacking: after a tactic with two elements, one with three adds
    // Element2. Without a container the loop ends at once and no icon is made.
    for (std::size_t i = 0; miniIconList && i < tactic->ElementTypes.size(); ++i)
        while (miniIcons.size() <= i) {
            engine::ui::Builder b(*miniIconList->gameObject());
            UIItem* icon = nullptr;
            b.Node("Element" + std::to_string(miniIcons.size()))
                .Size(105, 44)
                .AddTo<UIItem>(&icon)
                .Children([&] {
                    b.Image("Icon").Size(36, 36).Anchor(engine::ui::Left).Pos(20, 0).RaycastTarget(false);
                    icon->ItemIcon = SpriteOn(b);
                    b.Text("Amount")
                        .Size(60, 40)
                        .Anchor(engine::ui::Right)
                        .Pos(-30, 0)
                        .FontSize(22)
                        .Align(engine::ui::Left)
                        .RaycastTarget(false)
                        .AddTo<UILabel>(&icon->QuantityLb);
                });
            miniIcons.emplace_back(icon);
        }
    // Runs over the whole pool and not just the tactic's elements, so that icons left from a
    // longer tactic are switched off. With three icons and one element, icons 1 and 2 are hidden.
    for (std::size_t i = 0; i < miniIcons.size(); ++i) {
        if (!miniIcons[i]) continue;
        const bool on = i < tactic->ElementTypes.size();
        miniIcons[i]->gameObject()->SetActive(on);
        if (!on) continue;
        if (miniIcons[i]->ItemIcon)
            miniIcons[i]->ItemIcon->SetSprite(std::string(EnumName(tactic->ElementTypes[i])));
        // The two lists may differ in length; an element without an amount shows "x0".
        const int amount = i < tactic->ElementAmount.size() ? tactic->ElementAmount[i] : 0;
        if (miniIcons[i]->QuantityLb) miniIcons[i]->QuantityLb->SetText("x" + std::to_string(amount));
    }
    if (ItemIcon) ItemIcon->SetSprite(tactic->GetListName());
    if (QuantityLb)
        QuantityLb->SetText(tactic->GetListStat([](std::string_view key) { return Localization::Get(key); }));
    if (highlight) highlight->SetActive(isCurrent);
    gameObject()->SetActive(true);
}
