#pragma once

#include "game/shop/ShopBasicItem.h"

// The daily bonus: a card of its own beside the daily-bonus packs, no purchase, a free claim of evolution
// stones once a day after each of the three daily-bonus packs has been bought.
class ShopDailyBonusItem : public ShopBasicItem {
  public:
    static constexpr const char* kTemplate = "Shop.ShopDailyBonusItem";

    static void RegisterTemplate();

    // The claim card: the stones and the claim button (also when enabled).
    void ShowClaim();
    // The claim, checked again; the reward popup when it went through.
    void BuyPack() override;
    // The claim button is usable exactly when the claim is allowed.
    void CheckAvailable() override;

  protected:
    // On a new day: CheckAvailable once the reset has run.
    void RedrawAfterReset();
    void OnEnable() override;
    void OnDisable() override;
};
