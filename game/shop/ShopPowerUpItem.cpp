/*
 * Adds a description to the pack row and hides the price once the pack is sold out. The
 * description is not assembled from the rewards: Init looks it up under a key made from the pack's
 * code name.
 */
#include "game/shop/ShopPowerUpItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

void ShopPowerUpItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopPowerUpItem>(kTemplate);
}

void ShopPowerUpItem::BuildMore(engine::ui::Builder& b) {
    b.Text("Contents")
        .Size(kWidth - 30, 60)
        .Pos(0, -80)
        .FontSize(24)
        .Align(engine::ui::Center)
        .TextColor(0xC8D2E6FF)
        .RaycastTarget(false)
        .AddTo<UILabel>(&txtReward);
}

void ShopPowerUpItem::Init(const ShopPack& pack) {
    ShopBasicItem::Init(pack);
    // The key is the code name followed by "_reward", so a new pack needs a localization entry of
    // that form.
    if (txtReward)
        txtReward->SetText(
            Localization::Get(std::string_view(std::string(EnumName(pack.CodeName)) + "_reward")));
}

void ShopPowerUpItem::CheckAvailable() {
    ShopBasicItem::CheckAvailable();
    // Set in both directions, so the price returns if the pack can be bought again.
    if (cost) cost->gameObject()->SetActive(!IsSoldOut());
}
