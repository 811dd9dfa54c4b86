/*
 * Draws one reward as a small cell with picture, count and name. Build creates the widgets and
 * comes first; Init then fills them and may be repeated for another reward, since it overwrites
 * the earlier texts and picture. Init skips widgets that are not there.
 */
#include "game/shop/ShopHeroItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "game/data/Reward.h"
#include "game/features/RewardItem.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

void ShopHeroItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopHeroItem>(kTemplate);
}

void ShopHeroItem::Build(engine::ui::Builder& b) {
    b.Size(kWidth, kHeight);
    b.Children([&] {
        b.Node("Reward").Size(kWidth - 10, kWidth - 10).Pos(0, 20).AddTo<RewardItem>(&reward);
        // AddTo has just set reward, so it is used unchecked. This must directly follow the Node
        // chain, while the builder still stands on the reward's node.
        reward->Build(b, kWidth - 10);
        b.Text("Count")
            .Size(kWidth, 30)
            .Pos(0, -42)
            .FontSize(24)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtCount);
        // The centre lies at -150 / 2 + 15 = -60, so the 30-high label ends at the cell's lower
        // edge. Shrink lets long translated names fit the 110 width.
        b.Text("Name")
            .Size(kWidth, 30)
            .Pos(0, -kHeight / 2 + 15)
            .FontSize(18)
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .With<engine::ui::Text>(
                [](engine::ui::Text& t) { t.SetOverflow(engine::ui::Text::Overflow::Shrink); })
            .AddTo<UILabel>(&txtName);
    });
}

void ShopHeroItem::Init(const std::string& codeName, const std::string& count) {
    CodeName = codeName;
    if (reward) {
        // The quantity 0 is a filler, as the cell serves for its picture. Its quantity text must
        // be blanked after this call, which may write one.
        reward->Init(Reward(codeName, 0));
        // The count shows below the cell, not as the cell's quantity.
        if (reward->QuantityLb) reward->QuantityLb->SetText("");
    }
    if (txtName) txtName->SetText(Localization::Get(std::string_view(codeName)));
    if (txtCount) txtCount->SetText("x" + count);
}
