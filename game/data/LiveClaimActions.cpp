/*
 * Handles the claims for the daily bonus, freebies, invites and the black market's ad refresh.
 * Each action checks its conditions first and returns Refused before touching the profile, then
 * makes its changes inside PlayerAction::Run. The progress that blocks a repeat claim (a flag, an
 * index, a count or a time) is changed in the same action as what it guards. Rewards are tested
 * with CanGetReward before the action starts.
 */
#include "game/data/LiveClaimActions.h"

#include "engine/platform/TimeSpan.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/enums/RESOURCE.h"
#include "game/core/Utils.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"

namespace {

const SubsystemConfig* Subsystem() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->SubsystemCfg.get() : nullptr;
}

// The profile's own shop configuration takes precedence over the global one.
const IAPSystem* Shop(const UserProfile& p) {
    if (p.IAPCfg) return p.IAPCfg.get();
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->IAPSystemCfg.get() : nullptr;
}

constexpr double kInviteWaitHours = 2;

}  // namespace

bool LiveClaimActions::CanClaimDailyBonus(const UserProfile& p) {
    if (!p.IAP || p.IAP->isBuyDailyBonus) return false;
    // All three packs need a purchase record; one missing is enough to withhold the bonus.
    for (SHOP_PACK pack :
         {SHOP_PACK::DailyBonus_Pack1, SHOP_PACK::DailyBonus_Pack2, SHOP_PACK::DailyBonus_Pack3})
        if (!p.IAP->GetPack(pack)) return false;
    return true;
}

ActionResult LiveClaimActions::DailyBonus(UserProfile& p) {
    const Reward stones(std::string(EnumName(RESOURCE::EVO_STONE)), kDailyBonusStones);
    if (!CanClaimDailyBonus(p) || !p.CanGetReward(stones)) return ActionResult::Refused;
    return PlayerAction::Run("daily bonus", [&] {
        p.IAP->isBuyDailyBonus = true;
        p.IAP->Save(true);
        p.AddReward(stones, AnalyticEnum::Action::BuyShopDailyBonus, true, true);
        return true;
    });
}

ActionResult LiveClaimActions::Freebie(UserProfile& p, int index, Reward& reward) {
    const SubsystemConfig* cfg = Subsystem();
    // Only the next freebie in line can be claimed. The action moves FreebieIndex on, so a
    // repeated press with the same index is refused.
    if (!p.Other || !cfg || index != p.Other->FreebieIndex) return ActionResult::Refused;
    // Names and quantities are parallel lists, so only rows present in both count.
    const std::size_t rows = std::min(cfg->FreebieRewardCodeName.size(), cfg->FreebieRewardQuantity.size());
    if (index < 0 || static_cast<std::size_t>(index) >= rows) return ActionResult::Refused;
    reward = Reward(cfg->FreebieRewardCodeName[static_cast<std::size_t>(index)],
                    cfg->FreebieRewardQuantity[static_cast<std::size_t>(index)]);
    if (!p.CanGetReward(reward)) return ActionResult::Refused;
    return PlayerAction::Run("freebie", [&] {
        p.AddReward(reward, AnalyticEnum::Action::Free, true, true);
        ++p.Other->FreebieIndex;
        p.Other->Save(true);
        return true;
    });
}

ActionResult LiveClaimActions::InviteTier(UserProfile& p, int tier, Reward& reward) {
    const SubsystemConfig* cfg = Subsystem();
    if (!p.Other || !cfg || tier < 0) return ActionResult::Refused;
    const auto i = static_cast<std::size_t>(tier);
    // The three lists are checked separately as their lengths may differ. Tiers from 31 up are
    // refused even if they have a row.
    if (i >= cfg->LocalInviteRequire.size() || i >= cfg->LocalInviteCodeName.size() ||
        i >= cfg->LocalInviteReward.size() || tier >= 31)
        return ActionResult::Refused;
    if (Utils::CheckFlag(p.Other->LocalInviteClaimIndex, tier) ||
        p.Other->LocalInvited < cfg->LocalInviteRequire[i])
        return ActionResult::Refused;
    reward = Reward(cfg->LocalInviteCodeName[i], cfg->LocalInviteReward[i]);
    if (!p.CanGetReward(reward)) return ActionResult::Refused;
    return PlayerAction::Run("invite reward", [&] {
        p.AddReward(reward, AnalyticEnum::Action::InviteFriend, true, true);
        p.Other->LocalInviteClaimIndex = Utils::RaiseFlag(p.Other->LocalInviteClaimIndex, tier);
        p.Other->Save(true);
        return true;
    });
}

ActionResult LiveClaimActions::Invited(UserProfile& p, engine::DateTime now) {
    const SubsystemConfig* cfg = Subsystem();
    if (!p.Other || !cfg || cfg->LocalInviteRequire.empty()) return ActionResult::Refused;
    // The last tier's requirement caps the count: with requirements 1, 3 and 5, a sixth invite is
    // refused. An invite at 10:00 allows the next from 12:00 exactly.
    if (p.Other->NextLocalInvite > now || p.Other->LocalInvited >= cfg->LocalInviteRequire.back())
        return ActionResult::Refused;
    return PlayerAction::Run("invite", [&] {
        ++p.Other->LocalInvited;
        p.Other->NextLocalInvite = now + engine::TimeSpan::FromHours(kInviteWaitHours);
        p.Other->Save(true);
        return true;
    });
}

bool LiveClaimActions::CanRefreshBlackMarket(const UserProfile& p) {
    const IAPSystem* shop = Shop(p);
    // Every slot must be revealed before a refresh, and the refreshes used must be below the
    // shop's limit.
    return p.IAP && shop && p.IAP->BlackMarketRevealedAllItem() &&
           p.IAP->RefreshBlackMarketCount < shop->BlackMarketRefresh;
}

ActionResult LiveClaimActions::BlackMarketRefresh(UserProfile& p) {
    if (!CanRefreshBlackMarket(p)) return ActionResult::Refused;
    return PlayerAction::Run("black market refresh", [&] {
        // Raised before the refresh so that its save includes the new count. Passing false
        // matters: true would set the count back to 0 and lift the limit.
        ++p.IAP->RefreshBlackMarketCount;
        p.IAP->RefreshBlackMarket(false);  // saves with the count
        return true;
    });
}
