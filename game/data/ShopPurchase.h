#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/config/enums/SHOP_PACK.h"

class IAPSystem;
class ShopPack;
class UserProfile;

// The profile's purchase flow: a pack the shop configuration knows is bought
// in game currency at once, or through the store service and granted only
// for a verified purchase; rewards, cost, the count of the buy and what the
// pack starts (power-up mails, the end of a sale) are stored together or not
// at all, and the reward popup shows once stored.
class ShopPurchase {
  public:
    explicit ShopPurchase(UserProfile& profile) : p_(profile) {}

    void BuyShopPack(SHOP_PACK codeName);
    void OnBuyShopPackSuccess(SHOP_PACK packName);
    void OnBuyPowerUpPack(const ShopPack& pack);
    void OnBuySaleLegendPack(const ShopPack& pack);

  private:
    // The shop table: the profile's cached one, else the configuration's.
    std::shared_ptr<IAPSystem> ShopConfig() const;
    const ShopPack* FindShopPack(SHOP_PACK code) const;
    // Checks the whole grant and cost first (warning when not payable), then
    // applies both, the buy count and `alsoStore` in one store transaction;
    // the reward popup once stored.
    bool ApplyPack(const ShopPack& pack, bool countBuy, const std::function<void()>& alsoStore);

    UserProfile& p_;
    // Store-product packs whose purchase the store verified, not yet applied.
    std::vector<SHOP_PACK> verifiedPurchases_;
};
