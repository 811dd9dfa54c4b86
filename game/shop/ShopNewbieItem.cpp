/*
 * Adds a list of reward cells and a tilted discount badge to the pack row. Init hands the pack to
 * the base, then ShowCells makes a cell for each reward. The badge is handled in CheckAvailable
 * instead, so that it follows the stock at each redraw. ShowSaleBadge takes the decision to hide
 * from its caller, which lets a subclass keep the badge on a sold-out row.
 */
#include "game/shop/ShopNewbieItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/shop/ShopHeroItem.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UIScrollview.h"

void ShopNewbieItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<ShopNewbieItem>(kTemplate);
}

void ShopNewbieItem::BuildMore(engine::ui::Builder& b) {
    // The cell template has to be registered before MakeList refers to it by name.
    ShopHeroItem::RegisterTemplate();
    listHero = MakeList(b, "Cells", ShopHeroItem::kTemplate, kWidth - 20, ShopHeroItem::kHeight, -5, false);
    engine::GameObject* badge = nullptr;
    // With kWidth 380 the centre is at x = 130, so before the rotation the 120-wide badge spans 70
    // to 190 and meets the row's right edge.
    b.Image("SaleBadge")
        .Size(120, 120)
        .Pos(kWidth / 2 - 60, 130)
        .Rotation(-12)
        .Color(0xE53935FF)
        .RaycastTarget(false)
        .Bind(&badge)
        .Children([&] {
            b.Text("Sale")
                .Stretch(6)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&txtSale);
        });
    objSale = badge;
}

void ShopNewbieItem::ShowCells() {
    if (!listHero) return;
    listHero->Renew();
    int i = 0;
    const RewardList rewards = Rewards();
    // i++ sits in the call, so the index advances even when NewObject returns no cell.
    for (const Reward& r : rewards.AllRewards())
        if (auto* cell = listHero->NewObject<ShopHeroItem>(i++))
            cell->Init(r.CodeName(), std::to_string(r.Quantity));
}

void ShopNewbieItem::ShowSaleBadge(bool hide) {
    // SalePercent is text and is compared as text: "20" shows the badge, while an empty string or
    // "0" hides it.
    const bool show = !hide && !cfg.SalePercent.empty() && cfg.SalePercent != "0";
    if (objSale) objSale->SetActive(show);
    if (show && txtSale)
        txtSale->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::SalePercent),
                                                      {cfg.SalePercent}));
}

void ShopNewbieItem::Init(const ShopPack& pack) {
    ShopBasicItem::Init(pack);
    ShowCells();
}

void ShopNewbieItem::CheckAvailable() {
    // The base redraws the stock and buttons first; the badge is then hidden if the pack is sold
    // out.
    ShopBasicItem::CheckAvailable();
    ShowSaleBadge(IsSoldOut());
}
