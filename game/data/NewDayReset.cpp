/*
 * Brings a loaded profile into a new day, one data part after another. Process resets the counters
 * itself and leaves check-in, shop packs and the drone search to the helpers below it. The
 * check-in helpers only change the states in memory, so they must run before Process saves Other;
 * the shop and drone helpers save what they change.
 */
#include "game/data/NewDayReset.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/ProductConfig.h"
#include "game/config/ShopPack.h"
#include "game/data/CampaignData.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"

void NewDayReset::Process(UserProfile& p) {
    if (!p.Loaded) return;
    const engine::DateTime now = engine::Clock::Current()->Now();
    UpdateNewbieState(p);
    UpdateReturnedUserState(p);
    // Saturates: the counter is stored in 8 bits and must not wrap to 0.
    if (p.Other->DailyRewardLeft < 255) ++p.Other->DailyRewardLeft;
    p.Other->FreebieIndex = 0;
    p.Other->countReturnInDay = 0;
    p.Other->RushBought = 0;
    p.Other->DiamonsAdsIndex = 10;
    // Set a full day back, so the stored time already lies in the past when the day begins.
    p.Other->DiamonsAdsTime = now.AddDays(-1);
    p.Other->RemoveExpiredMail();
    p.Other->Save(true);

    p.QuestData->ResetQuest(QUEST_TYPE::Daily);

    const ConfigManager* cfg = ConfigManager::Peek();
    // Without a product configuration no auto-play ads are granted for the day.
    p.Production->AdsAutoPlayRemain = cfg && cfg->ProductCfg ? cfg->ProductCfg->MaxAutoPlayAds : 0;
    p.Production->AdsAutoPlayTime = now.AddDays(-1);
    p.Production->CurrentTier = 0;
    p.Production->CurrentTierNoviceReceived = 0;
    p.Production->SuppliesReceived = 0;
    p.Production->Save(true);

    p.Campaign->AlphabetClaimedCount = 0;
    p.Campaign->Save(true);

    p.ElementMode->countBuy = 0;
    p.RefreshX2Reward();
    p.ElementMode->Save(true);

    ResetIAPNewDay(p);
    p.ResetMissionNewDay();
    p.IAP->RefreshBlackMarket(true);
    ResetDroneNewDay(p);
}

namespace {

// The first day still waiting becomes claimable; false when none waits.
bool OpenNextCheckinDay(std::vector<CLAIM_STATE>& states) {
    // Opens at most one day per call, whether or not the earlier ones were claimed: CLAIMED,
    // CLAIMABLE, UNCLAIMABLE, UNCLAIMABLE becomes CLAIMED, CLAIMABLE, CLAIMABLE, UNCLAIMABLE.
    for (CLAIM_STATE& s : states)
        if (s == CLAIM_STATE::UNCLAIMABLE) {
            s = CLAIM_STATE::CLAIMABLE;
            return true;
        }
    return false;
}

}  // namespace

void NewDayReset::UpdateNewbieState(UserProfile& p) {
    // The result is not needed: once every day is open the call changes nothing, and the player
    // stays a newbie until the last day is claimed.
    if (p.Other && p.Other->IsNewbie()) OpenNextCheckinDay(p.Other->NewbieRewardStates);
}

void NewDayReset::UpdateReturnedUserState(UserProfile& p) {
    if (!p.Other || !p.Other->IsReturnedUser()) return;
    if (OpenNextCheckinDay(p.Other->ReturnedRewardStates)) return;
    const ConfigManager* cfg = ConfigManager::Peek();
    const std::size_t days =
        cfg && cfg->CheckinRewardCfg ? cfg->CheckinRewardCfg->ReturnPlayerCodeName.size() : 0;
    p.Other->ReturnedRewardStates.assign(days, CLAIM_STATE::UNCLAIMABLE);
}

void NewDayReset::ResetIAPNewDay(UserProfile& p) {
    if (!p.IAP || !p.Other) return;
    const engine::DateTime now = engine::Clock::Current()->Now();
    // Forgets the purchases whose CodeName belongs to a pack of this tab; those of other tabs
    // stay. Without a pack configuration nothing is dropped.
    auto dropTab = [&p](SHOP_TAB tab) {
        if (!p.IAPCfg) return;
        std::vector<const ShopPack*> packs = p.IAPCfg->GetAllPack(tab);
        std::erase_if(p.IAP->ListData, [&](const PackData& bought) {
            return std::any_of(packs.begin(), packs.end(),
                               [&](const ShopPack* p) { return p && p->CodeName == bought.CodeName; });
        });
    };
    dropTab(SHOP_TAB::DAILY_BONUS_PACK);
    p.IAP->isBuyDailyBonus = false;
    dropTab(SHOP_TAB::DAILY_PACK);
    if (now >= p.Other->TimeEndWeeklyPack) {
        // The new end counts from the start of today, not from the old end, so a long absence does
        // not leave several periods to catch up. A reset on the 3rd at 14:00 gives the 8th at
        // 00:00.
        p.Other->TimeEndWeeklyPack = now.Date().AddDays(5);
        dropTab(SHOP_TAB::WEEKLY_PACK);
        // Process has already saved Other by now, so the new end needs a save of its own.
        p.Other->Save(true);
    }
    if (now >= p.Other->TimeEndMonthPack) {
        p.Other->TimeEndMonthPack = now.Date().AddDays(10);
        dropTab(SHOP_TAB::MONTHLY_PACK);
        p.Other->Save(true);
    }
    p.IAP->Save(true);
}

void NewDayReset::ResetDroneNewDay(UserProfile& p) {
    if (!p.DroneSearch) return;
    p.DroneSearch->countWatchAds = DroneSearchData::kWatchAdsPerDay;
    p.DroneSearch->Save(true);
}
