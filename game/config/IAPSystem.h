#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ShopPack.h"

class ConfigObject;
class ConfigReader;

// A store product and its shown price.
struct IAPProductConfig {
    IAP_PRODUCT CodeName = IAP_PRODUCT::NONE;
    float Price = 0.0f;

    // The store id: the shop's product prefix followed by the member name.
    std::string GetProductName(std::string_view productPrefix) const;
};

// The shop: store products, every shop pack of every tab, the sale packs,
// and the values of the subscription and premium packs.
class IAPSystem {
  public:
    std::string ProductPrefix;
    // Percentage points added to the return reward while the premium return buff is held.
    float PremiumReturnReward = 0.0f;
    std::vector<std::string> PremiumDailyCodeName;
    std::vector<std::int64_t> PremiumDailyQuantity;
    int PremiumEliteSlot = 0;
    int PremiumMaxDispatch = 0;
    int NormalMaxDispatch = 0;
    float SubPackIncreaseOfflineReward = 0.0f;
    int BlackMarketCount = 0;
    int BlackMarketRefresh = 0;
    std::vector<IAPProductConfig> ListIAP;
    std::vector<ShopPack> ListShopPacks;
    std::vector<ShopPack> ListShopSale;

    // FIRST matches, or null.
    const IAPProductConfig* GetIAP(IAP_PRODUCT code) const;
    const ShopPack* GetShopPack(SHOP_PACK code) const;
    const ShopPack* GetShopSalePack(SHOP_PACK code) const;
    // The packs of a tab, in list order.
    std::vector<const ShopPack*> GetAllPack(SHOP_TAB tab) const;
    // Store id of a product ("" for a product without a row).
    std::string GetProductName(IAP_PRODUCT code) const;

    // True for the packs kept in ListShopSale (Sale_Legend*, Sale_Levelup*).
    static bool IsSalePack(SHOP_PACK code);
    // Packs of the power-up tab: three chains of three.
    static constexpr int kPowerUpPacks = 9;

    static std::unique_ptr<IAPSystem> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
