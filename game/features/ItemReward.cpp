/*
 * Lays out a reward row as a square icon with the quantity beside it, and fills both from a
 * Reward. Build stores the two widgets in the row; Init skips whichever is null.
 */
#include "game/features/ItemReward.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/data/Reward.h"
#include "game/ui/UISprite.h"

ItemReward* ItemReward::Build(engine::ui::Builder& b, const std::string& name, engine::Vector2 size) {
    ItemReward* row = nullptr;
    b.Node(name).Size(size.x, size.y).AddTo<ItemReward>(&row).Children([&] {
        b.Image("Icon")
            .Size(size.y, size.y)
            .Anchor(engine::ui::Align::Left)
            .Pos(size.y / 2, 0)
            .RaycastTarget(false)
            .With<UISprite>([&](UISprite& s) {
                s.Atlas = "items";
                s.image = b.Get<engine::ui::Image>();
                if (row) row->img = &s;
            });
        engine::ui::Text* quantity = nullptr;
        // The text takes what the icon and a gap of 10 leave. At 300 by 60 the icon spans 0 to 60,
        // and the text is 300 - 60 - 10 = 230 wide, centred at 60 + 10 + 115 = 185, so it ends at
        // 300.
        b.Text("Quantity", &quantity)
            .Size(size.x - size.y - 10, size.y)
            .Anchor(engine::ui::Align::Left)
            .Pos(size.y + 10 + (size.x - size.y - 10) / 2, 0)
            .FontSize(static_cast<int>(size.y * 0.5f))
            .Bold()
            .Align(engine::ui::Align::Left)
            .RaycastTarget(false);
        if (row) row->txt = quantity;
    });
    return row;
}

void ItemReward::Init(const Reward& reward) {
    if (img) img->SetSprite(reward.CodeName());
    if (txt) txt->SetText(Utils::ToFormatString(reward.Quantity));
}
