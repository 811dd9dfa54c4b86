#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/IAP_PRODUCT.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/config/enums/SHOP_TAB.h"

class ConfigObject;
class IAPSystem;
struct IAPProductConfig;

// One shop pack: rewards for an in-game price or a store product.
class ShopPack {
  public:
    // Reward code names that stand for the heroes drawn for the black market.
    static constexpr std::string_view kRandomEpic = "RANDOM_EPIC";
    static constexpr std::string_view kRandomLegend = "RANDOM_LEGEND";

    SHOP_PACK CodeName = SHOP_PACK::NONE;
    // Store product; NONE for a pack paid in game currency.
    IAP_PRODUCT IAP = IAP_PRODUCT::NONE;
    std::vector<std::string> RewardCodeName;
    std::vector<std::int64_t> RewardQuantity;
    std::string CostCodeName;
    std::int64_t CostQuantity = 0;
    bool IsHotPack = false;
    bool IsBestPack = false;
    SHOP_TAB ShopTab = SHOP_TAB::NONE;
    // Purchases per period; 0 or less for no limit.
    int LimitBuy = 0;
    // Level-up sales: not NONE when buying starts the "<name>_2" follow-up.
    SHOP_PACK Require = SHOP_PACK::NONE;
    std::string IconName;
    std::string SalePercent;

    // The store product of the pack in `shop`, or null.
    const IAPProductConfig* GetIAPProduct(const IAPSystem& shop) const;
    // The rewards, merged; the random-hero entries become the drawn epic or
    // legendary hero, and are left out while that hero is NONE.
    ConfigRewardList GetRewards(HERO randomEpic, HERO randomLegend) const;
    // As GetRewards without the buffs (what the player is shown).
    ConfigRewardList GetVisualReward(HERO randomEpic, HERO randomLegend) const;
    // The price as one negative entry, ready to apply; empty for a pack
    // without an in-game price.
    ConfigRewardList GetCost() const;
    // Every reward as authored, then the cost entry.
    ConfigRewardList GetAllRewardList() const;
    // A copy that can be bought once (LimitBuy 1), for one-off offers. The
    // copy owns its reward lists, so changing an offer's rewards never
    // touches the table.
    ShopPack Clone() const;

    // True for the reward codes GetRewards resolves.
    static bool IsRandomHeroCode(std::string_view code);

    static ShopPack Read(ConfigObject& row);
};
