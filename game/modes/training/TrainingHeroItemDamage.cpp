/*
 * Pairs a hero card with a percentage label in one row, which Init fills and shows.
 */
#include "game/modes/training/TrainingHeroItemDamage.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "game/modes/training/TrainingHeroCard.h"
#include "game/ui/UILabel.h"

TrainingHeroItemDamage* TrainingHeroItemDamage::Make(engine::ui::Builder& b, const std::string& name) {
    b.Node(name).Size(150, 200);
    auto* row = b.node().AddComponent<TrainingHeroItemDamage>();
    b.Children([&] {
        row->heroItem = TrainingHeroCard::Make(b, "Hero", 140);
        // TrainingHeroCard::Make leaves the card as the current node, so this pins the card to the
        // top; 140 for it and 50 for the label fit the row's 200.
        b.Anchor(engine::ui::Top);
        b.Text("Percent")
            .Size(150, 50)
            .Anchor(engine::ui::Bottom)
            .FontSize(32)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&row->txtPercentDamage);
    });
    return row;
}

void TrainingHeroItemDamage::Init(HERO codeName, float dmgPercent) {
    if (heroItem) heroItem->InitHero(codeName);
    // Rounds to one decimal and keeps a trailing zero: 33.333 reads "33.3%" and 50 reads "50.0%".
    if (txtPercentDamage) txtPercentDamage->SetText(fmt::format("{:.1f}%", dmgPercent));
    SetActive(true);
}

void TrainingHeroItemDamage::SetActive(bool on) {
    gameObject()->SetActive(on);
}
