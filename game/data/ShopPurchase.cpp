/*
 * Sells shop packs for an in-game cost or through the platform store and grants their rewards.
 * BuyShopPack raises OnBuyShopPack at once for a pack with no store product and otherwise starts a
 * store purchase, whose receipt arrives through the listener set by ConnectStore. OnStoreDelivery
 * checks the receipt, queues it in verifiedPurchases_ and raises the same event; a listener must
 * call OnBuyShopPackSuccess during that raise, which uses up the queued entry and grants.
 * ApplyPack does the granting for packs and sales alike, and a pack's order is acknowledged once
 * its id is in GrantedOrders.
 */
#include "game/data/ShopPurchase.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/store/StoreService.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/ShopPack.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/BattlePassActions.h"
#include "game/data/IAPData.h"
#include "game/data/PlayerAction.h"
#include "game/data/RewardList.h"
#include "game/data/SaleLegendData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

std::shared_ptr<IAPSystem> ShopPurchase::ShopConfig() const {
    if (p_.IAPCfg) return p_.IAPCfg;
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->IAPSystemCfg : nullptr;
}

// A non-null result also shows that ShopConfig() gives a config, which is why callers then use
// that without a test. The raw pointer does not keep the config alive.
const ShopPack* ShopPurchase::FindShopPack(SHOP_PACK code) const {
    std::shared_ptr<IAPSystem> shop = ShopConfig();
    return shop && code != SHOP_PACK::NONE ? shop->GetShopPack(code) : nullptr;
}

engine::Signal<SHOP_PACK>& ShopPurchase::onPurchaseChanged() {
    static engine::Signal<SHOP_PACK> signal;
    return signal;
}

void ShopPurchase::BuyShopPack(SHOP_PACK codeName) {
    const ShopPack* pack = FindShopPack(codeName);
    if (!pack) return;
    auto* hub = EventGlobalManager::Instance();
    if (pack->IAP == IAP_PRODUCT::NONE) {
        if (hub) hub->OnBuyShopPack.Raise(codeName);
        return;
    }
    if (!open_.insert(codeName).second) return;  // its purchase is still open
    onPurchaseChanged().Emit(codeName);
    const std::string product = ShopConfig()->GetProductName(pack->IAP);
    engine::Ref<UserProfile> self(&p_);
    // The pack's enum name goes along as text, the form in which OnStoreDelivery reads it from the
    // receipt's payload.
    engine::StoreService::Instance().Purchase(
        product, EnumToString(codeName), [self, codeName](const std::string& how) {
            if (how != "purchased")
                engine::LogWarning("[UserProfile] purchase of " + EnumToString(codeName) + " ended: " + how);
            if (!self) return;
            // Done whatever the outcome, and grants nothing even on "purchased"; it just lets the
            // pack be bought again. The grant comes through OnStoreDelivery.
            self->Purchases().open_.erase(codeName);
            onPurchaseChanged().Emit(codeName);
        });
}

void ShopPurchase::ConnectStore() {
    engine::Ref<UserProfile> self(&p_);
    engine::StoreService::Instance().SetDeliveryListener(
        [self](const engine::StoreService::Receipt& receipt) {
            // A receipt that comes before the profile is loaded is passed over without an
            // acknowledgement.
            if (self && self->Loaded) self->Purchases().OnStoreDelivery(receipt);
        });
}

void ShopPurchase::OnStoreDelivery(const engine::StoreService::Receipt& receipt) {
    engine::StoreService& store = engine::StoreService::Instance();
    if (!store.Verify(receipt) || !p_.IAP) return;
    auto& granted = p_.IAP->GrantedOrders;
    // A repeated delivery of a granted order gives nothing more, but is acknowledged so that the
    // store can stop sending it.
    if (std::find(granted.begin(), granted.end(), receipt.orderId) != granted.end()) {
        engine::LogWarning("[UserProfile] order " + receipt.orderId + " was granted before; nothing more");
        store.Acknowledge(receipt.orderId);
        return;
    }
    if (std::shared_ptr<IAPSystem> shop = ShopConfig();
        shop && receipt.productId == shop->GetProductName(IAP_PRODUCT::battlepass)) {
        // The premium pass: granted once; a repeat (already premium) is acknowledged too.
        BattlePassActions::GrantPremium(p_, receipt.orderId);
        store.Acknowledge(receipt.orderId);
        return;
    }
    const SHOP_PACK codeName = StringExtensions::ToEnum<SHOP_PACK>(receipt.payload);
    const ShopPack* pack = FindShopPack(codeName);
    // The payload picks the pack and the product id must agree: a receipt for pack A's product
    // whose payload names pack B, sold under another product, is neither granted nor acknowledged.
    if (!pack || pack->IAP == IAP_PRODUCT::NONE ||
        ShopConfig()->GetProductName(pack->IAP) != receipt.productId) {
        engine::LogWarning("[UserProfile] order " + receipt.orderId +
                           " names no store pack of its product (" + receipt.productId + ", \"" +
                           receipt.payload + "\"); not granted");
        return;
    }
    // Must be queued before the raise, because OnBuyShopPackSuccess looks for it while the event
    // runs.
    verifiedPurchases_.push_back({codeName, receipt.orderId});
    if (auto* h = EventGlobalManager::Instance()) h->OnBuyShopPack.Raise(codeName);
    // A purchase no listener took is not left for a later notice; the store delivers it again.
    std::erase_if(verifiedPurchases_, [&](const Verified& v) { return v.orderId == receipt.orderId; });
    // The id is here only if a listener's grant recorded it; otherwise the order stays
    // unacknowledged.
    if (std::find(granted.begin(), granted.end(), receipt.orderId) != granted.end())
        store.Acknowledge(receipt.orderId);
}

void ShopPurchase::OnBuyShopPackSuccess(SHOP_PACK packName) {
    const ShopPack* found = FindShopPack(packName);
    if (!found) return;
    const ShopPack pack = *found;
    std::string orderId;
    if (pack.IAP != IAP_PRODUCT::NONE) {
        auto verified = std::find_if(verifiedPurchases_.begin(), verifiedPurchases_.end(),
                                     [&](const Verified& v) { return v.pack == packName; });
        if (verified == verifiedPurchases_.end()) {
            engine::LogWarning("[UserProfile] store pack " + EnumToString(packName) +
                               " not granted: no verified purchase");
            return;
        }
        orderId = verified->orderId;
        // Used up before the grant, so one queued receipt pays for one attempt at most. If
        // ApplyPack refuses the pack, the id is not added to GrantedOrders and the order is not
        // acknowledged.
        verifiedPurchases_.erase(verified);
    }
    const bool powerUp = pack.ShopTab == SHOP_TAB::POWERUP_PACK;
    // The lambda runs inside ApplyPack's action, after rewards and cost went through and p_.IAP
    // was tested there. Recording the order id in the same action ties it to the grant.
    const ActionResult result = ApplyPack(pack, true, [&] {
        if (powerUp) OnBuyPowerUpPack(pack);
        if (pack.IAP == IAP_PRODUCT::NONE) return;
        p_.IAP->GrantedOrders.push_back(orderId);
        p_.IAP->Save(true);
        if (UserDataLinks::LogRevenueFromIAP) UserDataLinks::LogRevenueFromIAP(pack.IAP);
        if (p_.IAP->PurchasedAnyPack) return;
        if (UserDataLinks::LogFirstIAP) UserDataLinks::LogFirstIAP(pack.IAP);
        p_.IAP->PurchasedAnyPack = true;
        p_.IAP->Save(true);
    });
    if (!Applied(result)) return;
    auto* hub = EventGlobalManager::Instance();
    if (powerUp) {
        if (hub) hub->OnBuyPowerUpPack.Raise();
    } else if (pack.ShopTab == SHOP_TAB::DAILY_BONUS_PACK) {
        if (hub) hub->OnBuyDailyBonus.Raise();
    }
}

// Cost and rewards are both tested before either is applied, so a refusal comes before the profile
// changes. The cost is a RewardList too and passes through the same CanGetReward and AddReward.
// With countBuy the pack is also recorded through IAP->Add, which the sales leave out.
ActionResult ShopPurchase::ApplyPack(const ShopPack& pack, bool countBuy,
                                     const std::function<void()>& alsoStore) {
    return PlayerAction::Run("pack " + EnumToString(pack.CodeName), [&] {
        if (!p_.IAP || !p_.Resources) return false;
        RewardList rewards(pack.GetRewards(p_.IAP->RandomEpicCodeName, p_.IAP->RandomLegendCodeName));
        RewardList cost(pack.GetCost());
        if (!p_.CanGetReward(cost)) {
            UserProfile::WarnNotEnough();
            return false;
        }
        if (!p_.CanGetReward(rewards)) {
            engine::LogWarning("[UserProfile] pack " + EnumToString(pack.CodeName) +
                               " refused: its rewards cannot be granted");
            return false;
        }
        const bool applied =
            p_.AddReward(rewards, AnalyticEnum::Action::BuyShopPack, true, true) &&
            (cost.AllRewards().empty() || p_.AddReward(cost, AnalyticEnum::Action::BuyShopPack, true, true));
        if (!applied) return false;
        if (countBuy) p_.IAP->Add(pack.CodeName);
        alsoStore();
        // The reward list is built now and captured by value, because the callback may outlive
        // pack; showing it waits for the commit, so a failed action shows nothing.
        PlayerAction::AfterCommit([visual = RewardList(pack.GetVisualReward(p_.IAP->RandomEpicCodeName,
                                                                            p_.IAP->RandomLegendCodeName))] {
            if (UserDataLinks::ShowReward) UserDataLinks::ShowReward(visual, "", 5.0f);
        });
        return true;
    });
}

void ShopPurchase::OnBuyPowerUpPack(const ShopPack& pack) {
    if (!p_.IAP) return;
    constexpr std::string_view kPrefix = "PowerUp_Pack";
    std::string_view name = EnumName(pack.CodeName);
    // "PowerUp_Pack3" leaves "3" and adds an entry starting with 2. A name with no number, or with
    // text after it as in "PowerUp_Pack3b", adds none, but the check at the end still runs.
    if (name.rfind(kPrefix, 0) == 0) {
        std::string_view digits = name.substr(kPrefix.size());
        int n = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
            p_.IAP->listActivePowerUpPack.push_back({n - 1, 0});
            p_.IAP->Save(true);
        }
    }
    Context::CheckRewardPowerUpPack();
}

void ShopPurchase::OnBuySaleLegendPack(const ShopPack& pack) {
    const std::string firstReward = pack.RewardCodeName.empty() ? std::string() : pack.RewardCodeName.front();
    if (!p_.IAP) return;
    // Only a sale that still runs is sold: one shown past its end refuses the tap and leaves the lists.
    const engine::DateTime now = engine::Clock::Current()->Now();
    const auto& running = p_.IAP->listActiveSaleLegend;
    // A running legend sale must match on the hero as well as the pack, and the pack's first
    // reward names the hero.
    const bool legendRuns = std::any_of(running.begin(), running.end(), [&](const SaleLegendData& s) {
        return s.packName == pack.CodeName && EnumName(s.heroName) == firstReward && !s.EndedAt(now);
    });
    // The map holds the start time, and the sale runs until start plus kSaleLevelupDays; at that
    // exact moment it is over.
    const auto levelup = p_.IAP->dicActiveSaleLevelup.find(pack.CodeName);
    const bool levelupRuns = levelup != p_.IAP->dicActiveSaleLevelup.end() &&
                             levelup->second.AddDays(IAPData::kSaleLevelupDays) > now;
    if (!legendRuns && !levelupRuns) {
        engine::LogWarning("[UserProfile] sale " + EnumToString(pack.CodeName) +
                           " not sold: it does not run");
        p_.IAP->RemoveEndedSales(now);
        p_.IAP->Save(true);
        if (auto* hub = EventGlobalManager::Instance()) hub->OnReloadShopSale.Raise();
        return;
    }
    // The sale ends in the same transaction as the grant, so it cannot be bought twice.
    const ActionResult result = ApplyPack(pack, false, [&] {
        auto& legends = p_.IAP->listActiveSaleLegend;
        // Searched again, since the grant has run since the check above and may have changed the
        // list.
        auto sale = std::find_if(legends.begin(), legends.end(), [&](const SaleLegendData& s) {
            return s.packName == pack.CodeName && EnumName(s.heroName) == firstReward;
        });
        if (sale != legends.end()) legends.erase(sale);
        if (auto levelup = p_.IAP->dicActiveSaleLevelup.find(pack.CodeName);
            levelup != p_.IAP->dicActiveSaleLevelup.end()) {
            p_.IAP->dicActiveSaleLevelup.erase(levelup);
            if (pack.Require != SHOP_PACK::NONE) {
                // A pack called X opens the follow-up sale X_2 if that name exists, with its full
                // run counted from now. A pack whose Require is NONE has no follow-up.
                SHOP_PACK next = StringExtensions::ToEnum<SHOP_PACK>(EnumToString(pack.CodeName) + "_2");
                if (next != SHOP_PACK::NONE)
                    p_.IAP->dicActiveSaleLevelup[next] = engine::Clock::Current()->Now();
            }
        }
        p_.IAP->Save(true);
    });
    if (Applied(result))
        if (auto* hub = EventGlobalManager::Instance()) hub->OnReloadShopSale.Raise();
}
