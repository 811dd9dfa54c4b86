/*
 * Tests each claim or purchase against the configuration and the saved pass, then changes the pass
 * inside PlayerAction::Run and reports success only when the result counts as applied. Free and
 * premium claims share one path and differ in the claim word and the reward row. Buying premium
 * only starts the store purchase; the flag is set by GrantPremium, which also remembers the order.
 */
#include "game/data/BattlePassActions.h"

#include <set>

#include "engine/objects/Ref.h"
#include "engine/platform/Log.h"
#include "engine/store/StoreService.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/data/BattlePassData.h"
#include "game/data/PlayerAction.h"
#include "game/data/UserProfile.h"

namespace {

// Null while there is no ConfigManager or no battle pass configuration, so callers test it.
const BattlePassConfig* Pass() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->BattlePassCfg.get() : nullptr;
}

// The free rewards alone set the number of levels, for premium claims too. Without a configuration
// it is 0: claims are refused and the loops below do not run.
int Levels() {
    const BattlePassConfig* pass = Pass();
    return pass ? static_cast<int>(pass->FreeReward.size()) : 0;
}

// Orders that granted the pass in this run.
std::set<std::string>& UsedOrders() {
    static std::set<std::string> orders;
    return orders;
}

using Outcome = BattlePassActions::Outcome;
using Result = BattlePassActions::Result;

// The order of the tests decides the answer: a premium claim on a free pass gives NeedPremium even
// when the level is not reached either. An empty result means Refused, the default of Result.
Result Claim(UserProfile& p, int level, bool premium) {
    const BattlePassConfig* pass = Pass();
    if (!p.BattlePass || !pass || level < 0 || level >= Levels()) return {};
    BattlePassData& d = *p.BattlePass;
    if (premium && !d.IsPremium) return {Outcome::NeedPremium, {}};
    if (d.CurrentLevel < level) return {Outcome::NeedLevel, {}};
    // A reference, so the bit set inside the transaction lands in the pass itself. Level 3 tests
    // and sets the value 8.
    std::int64_t& bits = premium ? d.PremiumRewardIndex : d.NormalRewardIndex;
    if (bits & BattlePassData::LevelBit(level)) return {Outcome::Claimed, {}};
    const std::optional<ConfigReward> row =
        premium ? pass->GetPremiumReward(level) : pass->GetNormalReward(level);
    if (!row) return {};
    const Reward reward(*row);
    // Tested ahead of the transaction, so a reward that cannot be taken changes nothing.
    if (!p.CanGetReward(reward)) return {};
    // The reward comes first: if AddReward refuses, the bit stays clear and the level can be
    // claimed again.
    const ActionResult r =
        PlayerAction::Run(premium ? "battle pass premium claim" : "battle pass claim", [&] {
            if (!p.AddReward(reward, AnalyticEnum::Action::BattlePass)) return false;
            bits |= BattlePassData::LevelBit(level);
            d.Save(true);
            return true;
        });
    if (!Applied(r)) return {};
    return {Outcome::Done, reward};
}

}  // namespace

Result BattlePassActions::ClaimFree(UserProfile& p, int level) {
    return Claim(p, level, false);
}

Result BattlePassActions::ClaimPremium(UserProfile& p, int level) {
    return Claim(p, level, true);
}

Result BattlePassActions::BuyLevel(UserProfile& p) {
    const BattlePassConfig* pass = Pass();
    if (!p.BattlePass || !pass) return {};
    if (p.BattlePass->IsMaxed()) return {Outcome::Maxed, {}};
    // The price is a negative reward, so the calls that grant also charge: a price of 100 becomes
    // -100 GEM, and CanGetReward then tells whether the player can pay. On success the result
    // carries this negative amount.
    const Reward cost("GEM", -static_cast<std::int64_t>(pass->PurchaseLevelCost));
    if (!p.CanGetReward(cost)) return {Outcome::NotEnough, {}};
    const ActionResult r = PlayerAction::Run("battle pass level", [&] {
        if (!p.AddReward(cost, AnalyticEnum::Action::BattlePass)) return false;
        ++p.BattlePass->CurrentLevel;
        p.BattlePass->Save(true);
        return true;
    });
    if (!Applied(r)) return {};
    return {Outcome::Done, cost};
}

bool BattlePassActions::GrantPremium(UserProfile& p, const std::string& orderId) {
    if (!p.BattlePass || p.BattlePass->IsPremium || UsedOrders().count(orderId)) {
        engine::LogWarning("[BattlePass] order " + orderId + " grants nothing: already used or premium");
        return false;
    }
    const ActionResult r = PlayerAction::Run("battle pass premium", [&] {
        p.BattlePass->IsPremium = true;
        p.BattlePass->Save(true);
        return true;
    });
    if (!Applied(r)) return false;
    // Remembered only after the grant was applied, so an order whose transaction failed can be
    // tried again.
    UsedOrders().insert(orderId);
    return true;
}

// `done` may be empty. Without a shop configuration it hears false at once and no purchase starts.
void BattlePassActions::BuyPremium(UserProfile& p, std::function<void(bool)> done) {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->IAPSystemCfg) {
        if (done) done(false);
        return;
    }
    const std::string product = cfg->IAPSystemCfg->GetProductName(IAP_PRODUCT::battlepass);
    // The callback holds this Ref instead of `p` and tests it before reading the pass.
    engine::Ref<UserProfile> self(&p);
    // The order is granted where every store delivery arrives (ShopPurchase),
    // once per order; this only hears how the purchase ended.
    engine::StoreService::Instance().Purchase(product, "battlepass", [self, done](const std::string& how) {
        if (how != "purchased") engine::LogWarning("[BattlePass] premium purchase ended: " + how);
        // Reads the flag rather than setting it, so the grant has to be applied before this
        // callback for `done` to hear true.
        if (done) done(how == "purchased" && self && self->BattlePass && self->BattlePass->IsPremium);
    });
}

// Does not ask whether the level is reached, so the result can lie above CurrentLevel. With free
// levels 0 to 2 claimed and premium level 1 open, a free pass gives 3 and a premium pass gives 1.
int BattlePassActions::FocusLevel(const UserProfile& p) {
    if (!p.BattlePass) return 0;
    const BattlePassData& d = *p.BattlePass;
    for (int n = 0; n < Levels(); ++n) {
        const std::int64_t bit = BattlePassData::LevelBit(n);
        if (!(d.NormalRewardIndex & bit) || (d.IsPremium && !(d.PremiumRewardIndex & bit))) return n;
    }
    return d.CurrentLevel;
}

bool BattlePassActions::HasClaimable(const UserProfile& p) {
    if (!p.BattlePass) return false;
    const BattlePassData& d = *p.BattlePass;
    // The current level counts as reached: at CurrentLevel 2, levels 0, 1 and 2 are tested.
    for (int n = 0; n < Levels() && n <= d.CurrentLevel; ++n) {
        const std::int64_t bit = BattlePassData::LevelBit(n);
        if (!(d.NormalRewardIndex & bit) || (d.IsPremium && !(d.PremiumRewardIndex & bit))) return true;
    }
    return false;
}
