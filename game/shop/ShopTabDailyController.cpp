/*
 * Fills a fixed set of rows that MakeRows has to make before Init: with no rows, or with more
 * packs than rows, Init passes over the surplus packs silently.
 */
#include "game/shop/ShopTabDailyController.h"

#include "game/shop/ShopBasicItem.h"
#include "game/ui/UIScrollview.h"

void ShopTabDailyController::MakeRows(int count) {
    listItem.clear();
    if (!scrollView) return;
    for (int i = 0; i < count; ++i)
        if (auto* row = scrollView->NewObject<ShopBasicItem>(i)) listItem.emplace_back(row);
}

void ShopTabDailyController::Init(const std::vector<ShopPack>& list) {
    for (std::size_t i = 0; i < listItem.size() && i < list.size(); ++i)
        if (listItem[i]) listItem[i]->Init(list[i]);
}
