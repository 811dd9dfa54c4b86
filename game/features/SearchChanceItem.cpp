/*
 * Provides a list row that pairs a reward icon with a name and a figure on the right.
 * RegisterTemplate describes the row's layout and wires its fields, and an Init call then fills a
 * row and makes it visible. The figure is either a chance or the reward's quantity, depending on
 * the overload.
 */
#include "game/features/SearchChanceItem.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/NumberFormat.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "game/data/Reward.h"
#include "game/features/RewardItem.h"
#include "game/ui/Localization.h"

void SearchChanceItem::RegisterTemplate() {
    // Makes repeated calls harmless, so any user of the row may register it first.
    if (engine::Template::Has(kTemplate)) return;
    // The layout below places a RewardItem instance, so that template must exist before a row is
    // built.
    RewardItem::RegisterTemplate();
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        SearchChanceItem* row = b.node().AddComponent<SearchChanceItem>();
        b.Anchor(engine::ui::Center).Size(760, kHeight);
        b.Image("Bg").Stretch().Color(0x2E3B55FF).RaycastTarget(false);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(100, 100).Anchor(engine::ui::Left).Pos(60, 0);
        if (cell) row->rewardItem = cell->GetComponent<RewardItem>();
        b.Text("Name", &row->txtName)
            .Size(420, 60)
            .Anchor(engine::ui::Left)
            .Pos(340, 0)
            .FontSize(32)
            .Align(engine::ui::Left)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Text("Percent", &row->txtPercent)
            .Size(180, 60)
            .Anchor(engine::ui::Right)
            .Pos(-110, 0)
            .FontSize(34)
            .Bold()
            .Align(engine::ui::Right)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false);
    });
}

// The quantity goes next to the name here, because the right label holds the chance. The chance is
// printed as given, with no percent sign: 2.5 shows as "2.5".
void SearchChanceItem::Init(const Reward& reward, float chance) {
    if (rewardItem) rewardItem->Init(reward);
    if (txtName)
        txtName->SetText(Localization::Get(reward.CodeName()) + " " +
                         engine::NumberFormat::Grouped(static_cast<long long>(reward.Quantity)));
    if (txtPercent) txtPercent->SetText(fmt::format("{}", chance));
    gameObject()->SetActive(true);
}

// Without a chance, the quantity moves to the right label; the cast drops any fraction.
void SearchChanceItem::Init(const Reward& reward) {
    if (rewardItem) rewardItem->Init(reward);
    if (txtName) txtName->SetText(Localization::Get(reward.CodeName()));
    if (txtPercent)
        txtPercent->SetText(engine::NumberFormat::Grouped(static_cast<long long>(reward.Quantity)));
    gameObject()->SetActive(true);
}
