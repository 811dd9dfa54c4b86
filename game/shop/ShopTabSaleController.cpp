/*
 * Fills the sale tab from the profile's running sales instead of the configured list of a tab.
 * Init and the reload event both lead to Rebuild, which renews the list, lets AnySaleRuns drop
 * what has ended, and then adds the legend rows followed by the level-up rows. Each row gets a
 * pack and an end time worked out from the sale's start. Without a loaded profile or a shop table
 * no rows are added.
 */
#include "game/shop/ShopTabSaleController.h"

#include "game/config/IAPSystem.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/IAPData.h"
#include "game/data/UserProfile.h"
#include "game/shop/ShopSaleItem.h"
#include "game/ui/UIScrollview.h"

namespace {
IAPData* Sales() {
    UserProfile* profile = UserProfile::Peek();
    return profile && profile->Loaded ? profile->IAP.get() : nullptr;
}
}  // namespace

bool ShopTabSaleController::AnySaleRuns() {
    IAPData* iap = Sales();
    if (!iap) return false;
    // Comparing the summed sizes before and after shows whether a sale was removed, so the data is
    // saved only then and not on every call.
    const std::size_t before = iap->listActiveSaleLegend.size() + iap->dicActiveSaleLevelup.size();
    iap->RemoveEndedSales(GameClock::Now());
    if (iap->listActiveSaleLegend.size() + iap->dicActiveSaleLevelup.size() != before) iap->Save(true);
    return !iap->listActiveSaleLegend.empty() || !iap->dicActiveSaleLevelup.empty();
}

void ShopTabSaleController::Init(const std::vector<ShopPack>&) {
    Rebuild();
}

void ShopTabSaleController::Rebuild() {
    if (!scrollView) return;
    scrollView->Renew();
    AnySaleRuns();
    const IAPData* iap = Sales();
    std::shared_ptr<IAPSystem> shop = Shop();
    if (!iap || !shop) return;
    // One counter serves both loops and moves on only when a row is added, so a skipped pack
    // leaves no gap.
    int index = 0;
    auto add = [&](const ShopPack& pack, const engine::DateTime& end) {
        if (auto* row = scrollView->NewObject<ShopSaleItem>(index++)) {
            row->Init(pack);
            row->InitTime(end);
        }
    };
    for (const SaleLegendData& sale : iap->listActiveSaleLegend) {
        const ShopPack* row = shop->GetShopSalePack(sale.packName);
        if (!row) continue;  // the table check at load names every sale pack
        // The hero is written into a copy, because the shop's own row serves every sale of that
        // pack. The size checks below keep a pack with fewer rewards from being written past its
        // end.
        ShopPack pack = row->Clone();
        if (!pack.RewardCodeName.empty()) pack.RewardCodeName[0] = std::string(EnumName(sale.heroName));
        if (sale.packName == SHOP_PACK::Sale_Legend1 && pack.RewardCodeName.size() > 1)
            pack.RewardCodeName[1] = std::string(EnumName(sale.heroElement)) + "_POINT";
        add(pack, sale.timeBegin.AddDays(SaleLegendData::kDays));
    }
    for (const auto& [code, start] : iap->dicActiveSaleLevelup)
        if (const ShopPack* row = shop->GetShopSalePack(code))
            add(row->Clone(), start.AddDays(IAPData::kSaleLevelupDays));
}

void ShopTabSaleController::OnEnable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnReloadShopSale.AddListener(this, &ShopTabSaleController::Rebuild);
}

void ShopTabSaleController::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnReloadShopSale.RemoveListener(this, &ShopTabSaleController::Rebuild);
}
