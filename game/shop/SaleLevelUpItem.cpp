/*
 * Lays out one sale row as a template and fills it from a reward: building stores the stripe, cell
 * and label on the row, and Init writes to whichever of them exist.
 */
#include "game/shop/SaleLevelUpItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/data/Reward.h"
#include "game/features/RewardItem.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

void SaleLevelUpItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        b.Size(kWidth, kHeight);
        b.node().AddComponent<SaleLevelUpItem>()->Build(b);
    });
}

void SaleLevelUpItem::Build(engine::ui::Builder& b) {
    // The square cell is 130 - 10 = 120 wide. Its centre at -430 + 60 + 20 = -350 leaves a 20 unit
    // margin at the row's left edge.
    constexpr float cell = kHeight - 10;
    b.Children([&] {
        b.Image("Stripe", &imgBg).Stretch().Color(0xFFFFFF1A).RaycastTarget(false);
        b.Node("Reward").Size(cell, cell).Pos(-kWidth / 2 + cell / 2 + 20, 0);
        auto* cellItem = b.node().AddComponent<RewardItem>();
        cellItem->Build(b, cell);
        rewardItem = cellItem;
        b.Text("Name")
            .Size(kWidth - cell - 80, kHeight)
            .Pos(cell / 2 + 20, 0)
            .FontSize(40)
            .Align(engine::ui::Left)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtName);
    });
}

void SaleLevelUpItem::Init(const Reward& reward, int index) {
    ItemIndex = index;
    CodeName = reward.CodeName();
    if (rewardItem) rewardItem->Init(reward);
    if (txtName) txtName->SetText(Localization::Get(reward.CodeName()));
    // Index 0 gets no stripe, 1 does, 2 does not.
    if (imgBg) imgBg->SetEnabled(index % 2 == 1);
}
