/*
 * Ties a pack's purchase record to its shop row and to the save. The row is found on demand in the
 * current shop table, and availability compares the record's buy count with that row's limit.
 */
#include "game/data/PackData.h"

#include "engine/platform/Clock.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/data/SavedFields.h"

PackData::PackData(SHOP_PACK codeName, engine::DateTime lastBuy, int buyCount)
    : CodeName(codeName), LastBuy(lastBuy), BuyCount(buyCount) {}

const ShopPack* PackData::GetConfig() const {
    const ConfigManager* cfg = ConfigManager::Peek();
    std::shared_ptr<const IAPSystem> table = cfg ? cfg->IAPSystemCfg : nullptr;
    if (!table) return nullptr;
    // A replaced table is looked up again.
    if (config_ && configTable_.lock() == table) return config_;
    // A null result is not remembered: with config_ null the test above fails, so an absent pack
    // is searched for again on the next call.
    config_ = table->GetShopPack(CodeName);
    configTable_ = table;
    return config_;
}

bool PackData::IsAvailable() const {
    const ShopPack* row = GetConfig();
    if (!row || row->LimitBuy <= 0) return true;
    return BuyCount < row->LimitBuy;
}

void PackData::Fields(SavedFields& f) {
    f.Field("BuyCount", BuyCount, 0);
    f.Field("LastBuy", LastBuy, [] { return engine::Clock::Current()->Now(); });
}
