/*
 * Shows the power-up packs in three rows and moves a row on when a pack of its chain is bought.
 * Init keeps the packs, Redraw asks the profile which are bought, and Slots turns the answer into
 * one pack index per row. MakeRows must run first, as a row that was not made is skipped.
 */
#include "game/shop/ShopTabPowerUpController.h"

#include "engine/platform/Log.h"
#include "game/config/IAPSystem.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/IAPData.h"
#include "game/data/UserProfile.h"
#include "game/shop/ShopPowerUpItem.h"
#include "game/ui/UIScrollview.h"

void ShopTabPowerUpController::MakeRows() {
    if (!scrollView) return;
    for (int k = 0; k < kChains; ++k)
        listItem[static_cast<std::size_t>(k)] = scrollView->NewObject<ShopPowerUpItem>(k);
}

std::array<int, ShopTabPowerUpController::kChains> ShopTabPowerUpController::Slots(
    const std::vector<bool>& bought) {
    // Row k starts at pack k and moves on by 3 for each bought pack among the first six, so a
    // chain bought in order shows its next pack. With packs 0, 1 and 3 bought the result is {6, 4,
    // 2}. Packs 6 to 8 are not counted, which keeps every index at 8 or less.
    std::array<int, kChains> slots{0, 1, 2};
    // The last pack of a chain stays once the first two were bought.
    for (int i = 0; i < 2 * kChains && i < static_cast<int>(bought.size()); ++i)
        if (bought[static_cast<std::size_t>(i)]) slots[static_cast<std::size_t>(i % kChains)] += kChains;
    return slots;
}

void ShopTabPowerUpController::Init(const std::vector<ShopPack>& packs) {
    if (list.empty()) list = packs;
    Redraw();
}

void ShopTabPowerUpController::Redraw() {
    // Slots can return an index up to 8, so a shorter list would be read past its end.
    if (list.size() != static_cast<std::size_t>(IAPSystem::kPowerUpPacks)) {
        engine::LogWarning("[Shop] the power-up tab needs " + std::to_string(IAPSystem::kPowerUpPacks) +
                           " packs, the shop has " + std::to_string(list.size()));
        return;
    }
    const UserProfile* profile = UserProfile::Peek();
    // Without a profile every pack counts as not bought, and the rows show packs 0, 1 and 2.
    std::vector<bool> bought;
    for (const ShopPack& pack : list)
        bought.push_back(profile && profile->IAP && profile->IAP->GetPack(pack.CodeName));
    const auto slots = Slots(bought);
    for (std::size_t k = 0; k < listItem.size(); ++k)
        if (listItem[k]) listItem[k]->Init(list[static_cast<std::size_t>(slots[k])]);
}

void ShopTabPowerUpController::OnEnable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnBuyPowerUpPack.AddListener(this, &ShopTabPowerUpController::Redraw);
}

void ShopTabPowerUpController::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnBuyPowerUpPack.RemoveListener(this, &ShopTabPowerUpController::Redraw);
}
