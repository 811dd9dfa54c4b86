#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/store/StoreService.h"
#include "game/config/enums/SHOP_PACK.h"
#include "game/data/ActionResult.h"

class IAPSystem;
class ShopPack;
class UserProfile;

// The profile's purchase flow: a pack the shop configuration knows is bought
// in game currency at once, or through the store service and granted only
// for a verified order, once per order id (the granted ids are saved, so a
// delivery repeated by the store, also after a restart, grants nothing);
// rewards, cost, the count of the buy, the order id and what the pack starts
// (power-up mails, the end of a sale) are stored together or not at all, and
// the reward popup shows once stored.
class ShopPurchase {
  public:
    explicit ShopPurchase(UserProfile& profile) : p_(profile) {}

    // Refused while a store purchase of the same pack is open (a double tap).
    void BuyShopPack(SHOP_PACK codeName);
    // Takes the store's deliveries from now on (when the profile has loaded).
    void ConnectStore();
    // A store purchase of the pack is open: the store's dialog has not ended.
    bool IsPurchaseOpen(SHOP_PACK codeName) const { return open_.count(codeName) > 0; }
    // Raised when a store purchase opens or ends, with its pack.
    static engine::Signal<SHOP_PACK>& onPurchaseChanged();
    void OnBuyShopPackSuccess(SHOP_PACK packName);
    void OnBuyPowerUpPack(const ShopPack& pack);
    void OnBuySaleLegendPack(const ShopPack& pack);

  private:
    // The shop table: the profile's cached one, else the configuration's.
    std::shared_ptr<IAPSystem> ShopConfig() const;
    const ShopPack* FindShopPack(SHOP_PACK code) const;
    // A player action: checks the whole grant and cost first (warning when
    // not payable), then applies both, the buy count and `alsoStore` in one
    // store transaction; the reward popup after the commit.
    ActionResult ApplyPack(const ShopPack& pack, bool countBuy, const std::function<void()>& alsoStore);
    // A delivered order: verified, granted unless its id was granted before, then acknowledged.
    void OnStoreDelivery(const engine::StoreService::Receipt& receipt);

    struct Verified {
        SHOP_PACK pack;
        std::string orderId;
    };
    UserProfile& p_;
    // Store-product packs whose order the store verified, not yet applied.
    std::vector<Verified> verifiedPurchases_;
    std::set<SHOP_PACK> open_;
};
