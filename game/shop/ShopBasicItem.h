#pragma once

#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "game/config/ShopPack.h"
#include "game/data/PackData.h"
#include "game/ui/UIItem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
}
class IAPSystem;
class RewardList;
class UIListReward;

// One pack row of a shop list: the pack's name, icon, rewards, price and
// stock, bought by a tap through the profile's grant path. Rows never grant
// anything themselves. The rows of the other tabs refine it.
class ShopBasicItem : public UIItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopBasicItem";
    static constexpr float kWidth = 380.0f;
    static constexpr float kHeight = 520.0f;
    // Novices the field may hold over its capacity before hero packs are refused.
    static constexpr int kNoviceMargin = 10;

    engine::Ref<UIListReward> listReward;  // optional
    engine::Ref<UIItem> cost;
    engine::Ref<engine::GameObject> buttonDisable;  // shown instead of the buy button when sold out
    engine::Ref<UILabel> stockLb;                   // optional
    ShopPack cfg;
    std::optional<PackData> data;  // the purchase record when there is one

    static void RegisterTemplate();
    // The card's widgets on the builder's current node; subclasses add theirs in BuildMore.
    void Build(engine::ui::Builder& b);

    using UIItem::Init;
    // Shows the pack: name, icon, rewards, stock and price; the buy button buys it.
    virtual void Init(const ShopPack& pack);
    // The tap on the buy button: refused when sold out, and for a pack with
    // a hero while the field is full of novices (a notice); else ConfirmBuyPack.
    virtual void BuyPack();
    // Redraws the stock and which of the buy and sold-out looks shows.
    virtual void CheckAvailable();
    // Hands the pack to the grant path, then redraws.
    void ConfirmBuyPack();

    // The record's buys reached a limit above 0.
    bool IsSoldOut() const;
    // Some reward of the pack is a hero or novice.
    bool HasHeroReward() const;

    // "left/limit", in red once nothing is left.
    static std::string StockText(int left, int limit);
    // A store product's configured price and "$".
    static std::string PriceText(const ShopPack& pack, const IAPSystem& shop);
    // The field holds at least its novice capacity + kNoviceMargin novices.
    static bool FieldFullOfNovices();

  protected:
    virtual void BuildMore(engine::ui::Builder&) {}
    // The price in cost: the in-game cost, or the store price without an icon.
    void ShowPrice();
    // Rewards as the player is shown them (random heroes resolved).
    RewardList Rewards() const;
};
