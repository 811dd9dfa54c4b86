#pragma once

#include <any>
#include <memory>

#include "engine/platform/DateTime.h"
#include "game/config/enums/SHOP_PACK.h"

class IAPSystem;
class SavedFields;
class ShopPack;

// The purchase record of one shop pack. Keys "IAPData_<pack>_BuyCount" and
// "IAPData_<pack>_LastBuy"; a pack whose count is 0 or less has no record.
class PackData {
  public:
    SHOP_PACK CodeName = SHOP_PACK::NONE;
    engine::DateTime LastBuy;  // local time of the last buy
    int BuyCount = 0;          // buys since the pack's last reset
    std::any Param;            // carried with the record; not saved

    PackData() = default;
    PackData(SHOP_PACK codeName, engine::DateTime lastBuy, int buyCount);

    // The pack's shop row (looked up once per table); null when the shop has none.
    const ShopPack* GetConfig() const;
    // No limit (LimitBuy 0 or less, or no row), or fewer buys than the limit.
    bool IsAvailable() const;

    // "<pack>_BuyCount", "<pack>_LastBuy", in the saved order.
    void Fields(SavedFields& f);

  private:
    mutable const ShopPack* config_ = nullptr;
    mutable std::weak_ptr<const IAPSystem> configTable_;
};
