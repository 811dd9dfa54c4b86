#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/PRODUCT_BOOST_TYPE.h"
#include "game/data/BaseUserData.h"

// The production ship, the production boost and auto play. Keys
// "ProductData_<field>".
class ProductData : public BaseUserData {
  public:
    int NoviceProductedForExpert = 0;  // novices produced, for the ship's supply rules
    int CurrentTier = 0;               // the production ship's tier
    int SuppliesReceived = 0;
    int CurrentTierNoviceReceived = 0;  // counted against the tier's production limit
    engine::DateTime ProductionBoostEndTime;
    PRODUCT_BOOST_TYPE BoostType = PRODUCT_BOOST_TYPE::NONE;
    int AdsAutoPlayRemain = 0;  // auto-play activations by ad left today
    engine::DateTime AdsAutoPlayTime;
    engine::DateTime AutoPlayEndTime;
    bool AutoPlayState = true;  // auto play switched on by the player

    ProductData();

    // The running boost's configuration; null when BoostType is NONE, the
    // boost has ended, or the configuration has no row for the kind.
    const BoostCfg* GetCurrentBoostCfg();

  protected:
    void Fields(SavedFields& f) override;

  private:
    std::optional<BoostCfg> boostCfg_;  // not saved
};
