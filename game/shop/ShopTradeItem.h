#pragma once

#include "engine/objects/Ref.h"
#include "game/shop/ShopBasicItem.h"

class HeroItem;

// A trade-centre row: one reward (an item, or a hero as its card) for a
// cost, bought after the confirmation popup; the novice check of the other
// rows does not apply.
class ShopTradeItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopTradeItem";

    engine::Ref<UISprite> item;
    engine::Ref<HeroItem> hero;
    engine::Ref<UILabel> quantityLb2;

    static void RegisterTemplate();

    using ShopBasicItem::Init;
    void Init(const ShopPack& pack) override;
    void BuyPack() override;

    // The pack's first reward, and its first cost as a positive quantity.
    static Reward FirstReward(const RewardList& rewards);
    static Reward PositiveCost(const ShopPack& pack);

  protected:
    void BuildMore(engine::ui::Builder& b) override;
};
