/*
 * Works out a badge state per feature from the player's data, the configs and the clock, keeps it
 * in Data and announces it on the event hub. Refresh is the way in: UpdateOne stores what Compute
 * returns, then MainMenu is worked out from the stored badges, so the features must be stored
 * first. Quest and hero events, a per-second tick and the hook placed in UserDataLinks all lead to
 * Refresh. The longer rules are free functions that only read the profile, and Compute picks the
 * one for the feature.
 */
#include "game/ui/LocalNotification.h"

#include <algorithm>

#include "game/config/AcademyResearchConfig.h"
#include "game/config/CheckinRewardConfig.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/IAPSystem.h"
#include "game/config/ItemConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/config/RecruitmentSystem.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/AcademyData.h"
#include "game/data/BattlePassData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/CommanderData.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/MissionData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/RecruitmentData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserDataLinks.h"
#include "game/ui/FeatureLinks.h"
#include "game/ui/FeatureUnlock.h"

namespace {

using S = ShortcutType;
using N = NotiType;

// Tests bit i in the low 32 bits of the word. The modulo keeps the shift below the word's width,
// as C++ leaves a larger one undefined, so i = 33 reads bit 1. i must not be negative; the callers
// count up from 0.
bool Bit32(std::int64_t word, int i) {
    return (static_cast<std::uint32_t>(word) >> (i % 32)) & 1u;
}

// The same test over all 64 bits; here i = 64 comes round to bit 0.
bool Bit64(std::int64_t word, int i) {
    return (static_cast<std::uint64_t>(word) >> (i % 64)) & 1u;
}

bool HoldsAny(const UserProfile& u, std::initializer_list<RESOURCE> list) {
    return std::any_of(list.begin(), list.end(), [&](RESOURCE r) { return u.GetResouces(r) > 0; });
}

// A claimable quest of a type; nameFilter: 0 any, 1 only "Newbie" quests, -1 none of them.
N QuestBadge(const UserProfile& u, QUEST_TYPE type, int nameFilter) {
    if (!u.QuestData) return N::NONE;
    for (const Quest& q : u.QuestData->AllQuests) {
        const QuestConfig* cfg = q.GetConfig();
        if (!cfg || cfg->Type != type || !q.Claimable()) continue;
        const bool newbie = EnumName(q.CodeName).find("Newbie") != std::string_view::npos;
        // Weekly quests feed two badges, split by name: WeeklyQuest passes -1 and skips names
        // holding "Newbie", NewbieQuest passes 1 and keeps only those. Daily and Achievement pass
        // 0 and take both sorts.
        if ((nameFilter > 0 && !newbie) || (nameFilter < 0 && newbie)) continue;
        return N::Claimable;
    }
    return N::NONE;
}

bool AnyClaimable(const std::vector<CLAIM_STATE>& states) {
    return std::find(states.begin(), states.end(), CLAIM_STATE::CLAIMABLE) != states.end();
}

// Each research is compared alone with the full coin balance, so the badge means that at least one
// can be paid for, not all of them together. Research without a config is skipped.
N AcademyBadge(const UserProfile& u) {
    if (!u.Academy) return N::NONE;
    const std::int64_t coins = u.GetResouces(RESOURCE::ACADEMY_COIN);
    for (const AcademyResearch& r : u.Academy->ListResearch) {
        const AcademyResearchConfig* cfg = r.GetConfig();
        if (cfg && cfg->GetCost(r.Level) <= coins) return N::Upgradeable;
    }
    return N::NONE;
}

N HeroListBadge(const UserProfile& u) {
    if (!u.Heroes) return N::NONE;
    N result = N::NONE;
    for (const Hero& h : u.Heroes->Heroes) {
        // A reward to collect, or a hero whose info is not yet checked, outranks an evolution and
        // ends the search at once.
        if (h.CanGetEvoReward() || !h.InfoChecked) return N::Claimable;
        // Only noted, because a hero later in the list may still give Claimable.
        if (h.CanEvolve()) result = N::Upgradeable;
    }
    return result;
}

N InventoryBadge(const UserProfile& u) {
    if (!u.Resources) return N::NONE;
    for (const auto& [code, res] : u.Resources->Data) {
        // The config is looked up only for new items; for the others the null pointer fails the
        // next test. An item must be new, useable and held to count.
        const ItemConfig* cfg = res.IsNew ? res.GetConfig() : nullptr;
        if (cfg && cfg->Useable && res.Quantity > 0) return N::Claimable;
    }
    return N::NONE;
}

// A drone whose time has passed gives Claimable. Otherwise Processing shows that another could be
// sent: with 2 active drones and 3 unlocked slots, holding one drone of any of the three kinds is
// enough.
N RadarBadge(const UserProfile& u) {
    if (!u.DroneSearch) return N::NONE;
    const engine::DateTime now = GameClock::Now();
    for (const DroneData& d : u.DroneSearch->listDroneActive)
        if (d.timeOpen < now) return N::Claimable;
    if (static_cast<int>(u.DroneSearch->listDroneActive.size()) < u.DroneSearch->countUnlockSlot &&
        HoldsAny(u, {RESOURCE::DRONE1, RESOURCE::DRONE2, RESOURCE::DRONE3}))
        return N::Processing;
    return N::NONE;
}

// The commanders are tested in list order and the first one that passes decides between
// Upgradeable and Processing, so the order of the list affects the result.
N CommanderBadge(const UserProfile& u, const ConfigManager* cfg) {
    const CommanderSystem* sys = cfg ? cfg->CommanderSystemCfg.get() : nullptr;
    if (!u.Commander || !sys) return N::NONE;
    for (const ::Commander& c : u.Commander->Commanders) {
        if (sys->GetBreakCostByLevel(c.Level) > 0) {
            if (u.GetResouces(RESOURCE::SUPER_STAR_POINT) >= sys->GetExpByLevel(c.Level))
                return N::Upgradeable;
        } else if (u.GetResouces(RESOURCE::STAR_POINT) >= sys->LevelUpCost) {
            return N::Processing;
        }
    }
    return N::NONE;
}

N MissionBadge(const UserProfile& u) {
    // Missing mission data gives Processing, where the other rules give NONE for a missing data
    // block.
    if (!u.Mission) return N::Processing;
    const engine::DateTime now = GameClock::Now();
    N result = N::NONE;
    for (const MissionActive& m : u.Mission->listDataMission) {
        if (m.isRunning && m.timeOpen < now) return N::Claimable;
        // An idle mission is only noted, since a later one may be finished, and Claimable must
        // win.
        if (!m.isRunning) result = N::Processing;
    }
    // Reached when the list is empty or its missions are all still running; a held mission card
    // then shows that there is something to start.
    if (result == N::NONE &&
        HoldsAny(u, {RESOURCE::MISSION_CARD_1, RESOURCE::MISSION_CARD_2, RESOURCE::MISSION_CARD_3}))
        result = N::Processing;
    return result;
}

N BattlePassBadge(const UserProfile& u) {
    const BattlePassData* bp = u.BattlePass.get();
    if (!bp) return N::NONE;
    // A set bit marks a reward already taken, and levels count from 0 up to and including
    // CurrentLevel. With CurrentLevel 2 and NormalRewardIndex 3 (bits 0 and 1), level 2 is still
    // open and gives Claimable. The premium bits count only for a premium pass.
    for (int i = 0; i <= bp->CurrentLevel; ++i)
        if (!Bit64(bp->NormalRewardIndex, i) || (bp->IsPremium && !Bit64(bp->PremiumRewardIndex, i)))
            return N::Claimable;
    return N::NONE;
}

N LocalInviteBadge(const UserProfile& u, const SubsystemConfig* sub) {
    if (!u.Other || !sub) return N::NONE;
    const OtherData& o = *u.Other;
    const std::vector<int>& req = sub->LocalInviteRequire;
    // A goal that is reached and not yet claimed wins, whatever the days since registration. With
    // goals {1, 3, 5}, 3 invited and claim bits 1, goal 1 is taken and goal 3 gives Claimable;
    // with claim bits 3 the loop finds nothing and the test below decides.
    for (int i = 0; i < static_cast<int>(req.size()); ++i)
        if (req[i] <= o.LocalInvited && !Bit32(o.LocalInviteClaimIndex, i)) return N::Claimable;
    const engine::DateTime now = GameClock::Now();
    // Inviting is still worthwhile only inside the day limit, below the last goal and after the
    // wait since the previous invite. The empty test must come first, as back() on an empty vector
    // is undefined.
    if (!req.empty() && o.RegisterTime.AddDays(sub->LocalInviteLimitDay) > now &&
        o.LocalInvited < req.back() && o.NextLocalInvite < now)
        return N::Processing;
    return N::NONE;
}

N BlackMarketBadge(const UserProfile& u, const ConfigManager* cfg) {
    const IAPSystem* sys = cfg ? cfg->IAPSystemCfg.get() : nullptr;
    if (!u.IAP || !sys) return N::NONE;
    // An item not yet revealed gives Claimable. Once all are revealed, a refresh left in the
    // allowance gives Processing.
    for (int i = 0; i < sys->BlackMarketCount; ++i)
        if (!Bit32(u.IAP->BlackMarketItemRevealedIndex, i)) return N::Claimable;
    return u.IAP->RefreshBlackMarketCount < sys->BlackMarketRefresh ? N::Processing : N::NONE;
}

N ElementBadge(const UserProfile& u) {
    if (!u.ElementMode) return N::NONE;
    if (u.ElementMode->countFight >= 1) return N::Processing;
    // The whole time since the last fight counts (an hour and a day later alike).
    return (GameClock::Now() - u.ElementMode->timeLastFight).TotalHours() >= 1.0 ? N::Processing : N::NONE;
}

N NewbieCheckinBadge(const UserProfile& u, const ConfigManager* cfg) {
    const CheckinRewardConfig* checkin = cfg ? cfg->CheckinRewardCfg.get() : nullptr;
    if (!u.Other || !checkin) return N::NONE;
    const int days = static_cast<int>(checkin->NewbieEventCodename.size());
    const int today = u.Other->GetDayIndex();
    // Days run from 0 to today inclusive but never past the configured list, and an earlier day
    // left unclaimed still counts. With 7 days, today 2 and claim bits 3, day 2 gives Claimable.
    for (int i = 0; i < days && i <= today; ++i)
        if (!Bit32(u.Other->NewbieEventCheckinIndex, i)) return N::Claimable;
    return N::NONE;
}

N RecruitmentBadge(const UserProfile& u, const ConfigManager* cfg) {
    const ::RecruitmentData* r = u.RecruitmentData.get();
    if (!r) return N::NONE;
    for (std::size_t i = 0; i < r->CurrentHeroes.size(); ++i) {
        // The two lists may be shorter than CurrentHeroes, so the index is checked before each
        // read; a missing entry means no tries left, or not yet recruited.
        const bool tries = i < r->CurrentRecruitTime.size() && r->CurrentRecruitTime[i] > 0;
        const bool done = i < r->RecruitSuccess.size() && r->RecruitSuccess[i];
        if (tries && !done) return N::Claimable;
    }
    // Without a config the ad limit is 0, so ads do not light the badge; a refresh in hand or a
    // passed refresh time still can.
    const int maxAds = cfg && cfg->RecruitmentSystem ? cfg->RecruitmentSystem->MaxAdsPerDay : 0;
    if (r->CurrentRefreshCount > 0 || r->AdsWatched < maxAds || r->NextRefresh <= GameClock::Now())
        return N::Processing;
    return N::NONE;
}

}  // namespace

// The order matters: Compute keeps the last Upgradeable or Processing it meets in this list.
// MainMenu itself must stay out, or its old badge would feed its new one.
const std::vector<ShortcutType> LocalNotification::MenuShortcuts = {
    S::HeroList,     S::Inventory,   S::Academy,       S::Commander,   S::Training,    S::Element,
    S::Return,       S::Shop,        S::Freebie,       S::Trade,       S::Hire,        S::Mission,
    S::Radar,        S::BlackMarket, S::DailyQuest,    S::WeeklyQuest, S::Achievement, S::ChainQuest,
    S::Announcement, S::Mail,        S::NewbieCheckin, S::NewbieQuest, S::NewbieEvent};

void LocalNotification::OnCreated() {
    Singleton<LocalNotification>::OnCreated();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateQuest.AddListener(this, &LocalNotification::OnUpdateQuest);
        hub->OnUpdateHeroInfo.AddListener(this, &LocalNotification::OnUpdateHeroInfo);
        hub->UpdateTimePerSecond.AddListener(this, &LocalNotification::OnTimePerSecond);
    }
    // A static function is handed over rather than a bound object, so the hook can stay in place
    // after this object is gone; RefreshBadge looks the model up on each call.
    UserDataLinks::RefreshBadge = &LocalNotification::RefreshBadge;
}

void LocalNotification::OnDestroy() {
    // Mirrors OnCreated: each listener added there must be removed here, or the hub would call a
    // destroyed object.
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateQuest.RemoveListener(this, &LocalNotification::OnUpdateQuest);
        hub->OnUpdateHeroInfo.RemoveListener(this, &LocalNotification::OnUpdateHeroInfo);
        hub->UpdateTimePerSecond.RemoveListener(this, &LocalNotification::OnTimePerSecond);
    }
}

void LocalNotification::RefreshBadge(ShortcutType type) {
    if (LocalNotification* model = Peek()) model->Refresh(type);
}

void LocalNotification::Refresh(ShortcutType type) {
    std::vector<ShortcutType> recomputed;
    if (type == S::TOTAL) {
        // Walks the enum values from 0 up to TOTAL, so a feature needs a value below TOTAL to be
        // refreshed here.
        for (int t = 0; t < static_cast<int>(S::TOTAL); ++t) {
            const auto each = static_cast<ShortcutType>(t);
            // Left for later, because its badge is read from the stored badges of the others.
            if (each == S::MainMenu) continue;
            UpdateOne(each);
            recomputed.push_back(each);
        }
    } else {
        UpdateOne(type);
    }
    // Even a single feature's refresh redoes MainMenu, since that feature may be in its roll-up. A
    // refresh of MainMenu itself was already done above and is announced once, at the end.
    if (type != S::MainMenu) {
        UpdateOne(S::MainMenu);
        recomputed.push_back(S::MainMenu);
    }
    EventGlobalManager* hub = EventGlobalManager::Peek();
    // The badges are stored by now, so without a hub only the announcement is lost.
    if (!hub) return;
    // Every recomputed badge is announced, so no icon (the main menu's
    // included) keeps a stale state.
    for (ShortcutType each : recomputed) hub->OnUpdateLocalNotification.Raise(each);
    // The requested type comes last. After a full refresh this raises TOTAL itself, once the
    // single types are out.
    hub->OnUpdateLocalNotification.Raise(type);
}

NotiType LocalNotification::GetNotification(ShortcutType type) const {
    auto it = Data.find(type);
    return it != Data.end() ? it->second : N::NONE;
}

void LocalNotification::UpdateOne(ShortcutType type) {
    Data[type] = Compute(type);
}

NotiType LocalNotification::Compute(ShortcutType type) const {
    // The lock is tested before any rule, so a closed feature shows no badge even with rewards
    // waiting. MainMenu goes through the same gate.
    if (!FeatureUnlock::Available(type)) return N::NONE;
    if (type == S::MainMenu) {
        N result = N::NONE;
        for (ShortcutType each : MenuShortcuts) {
            // Reads the stored badge and does not recompute it. Claimable ends the search; between
            // the other two the last in the list wins, so HeroList at Upgradeable followed by
            // Mission at Processing gives Processing.
            const N n = GetNotification(each);
            if (n == N::Claimable) return N::Claimable;
            if (n == N::Upgradeable || n == N::Processing) result = n;
        }
        return result;
    }
    const UserProfile* user = UserProfile::Peek();
    if (!user) return N::NONE;
    const UserProfile& u = *user;
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* sub = cfg ? cfg->SubsystemCfg.get() : nullptr;
    const OtherData* other = u.Other.get();
    const engine::DateTime now = GameClock::Now();
    switch (type) {
        case S::Academy:
            return AcademyBadge(u);
        case S::HeroList:
            return HeroListBadge(u);
        case S::Return:
            return other && (now - other->LastReturnTime).TotalMinutes() >= 20.0 ? N::Processing : N::NONE;
        case S::Inventory:
            return InventoryBadge(u);
        case S::DailyQuest:
            return QuestBadge(u, QUEST_TYPE::Daily, 0);
        case S::WeeklyQuest:
            return QuestBadge(u, QUEST_TYPE::Weekly, -1);
        case S::Achievement:
            return QuestBadge(u, QUEST_TYPE::Achievement, 0);
        case S::NewbieQuest:
            return QuestBadge(u, QUEST_TYPE::Weekly, 1);
        case S::ChainQuest: {
            const Quest* chain = u.QuestData ? u.QuestData->GetCurrentChainQuest() : nullptr;
            return chain && chain->Claimable() ? N::Claimable : N::NONE;
        }
        case S::Radar:
            return RadarBadge(u);
        case S::Mail:
            return FeatureLinks::NoticeMail() ? N::Claimable : N::NONE;
        // The sum of the three separate check-in badges further down: daily, new user and
        // returning user. A change to one of those rules belongs here too.
        case S::Checkin:
            return other && (other->DailyRewardLeft != 0 || AnyClaimable(other->NewbieRewardStates) ||
                             AnyClaimable(other->ReturnedRewardStates))
                       ? N::Claimable
                       : N::NONE;
        case S::ProductionBoost:
            return u.Production && u.Production->ProductionBoostEndTime < now ? N::Processing : N::NONE;
        // Shows only when ads are left, the last auto play has run out and no AUTO_PRODUCT buff is
        // doing the same job.
        case S::AutoPlay:
            return u.Production && u.Production->AdsAutoPlayRemain > 0 &&
                           u.Production->AutoPlayEndTime < now &&
                           !(u.BuffData && u.BuffData->BuffAvailable(BUFF::AUTO_PRODUCT))
                       ? N::Processing
                       : N::NONE;
        // Claimable while the next reward's level has been reached: index 4 at player level 5
        // passes (5 <= 5), and index 5 does not (6 <= 5).
        case S::PlayerProfile:
            return other && u.Campaign && other->LevelUpRewardIndex + 1 <= u.Campaign->PlayerLevel()
                       ? N::Claimable
                       : N::NONE;
        case S::Commander:
            return CommanderBadge(u, cfg);
        case S::Freebie:
            // Needs the shop open as well as the feature itself. The index may equal the number of
            // rewards, which means none is left.
            if (!FeatureUnlock::Available(S::Shop) || !other || !sub) return N::NONE;
            return other->FreebieIndex < static_cast<int>(sub->FreebieRewardCodeName.size()) ? N::Claimable
                                                                                             : N::NONE;
        case S::Mission:
            return MissionBadge(u);
        case S::BattlePass:
            return BattlePassBadge(u);
        case S::LocalInvite:
            return LocalInviteBadge(u, sub);
        case S::DiamonsAds:
            return other && other->DiamonsAdsIndex > 0 ? N::Claimable : N::NONE;
        case S::BlackMarket:
            return BlackMarketBadge(u, cfg);
        case S::Element:
            return ElementBadge(u);
        case S::Checkin_NewUser:
            return other && AnyClaimable(other->NewbieRewardStates) ? N::Claimable : N::NONE;
        case S::Checkin_Daily:
            return other && other->DailyRewardLeft != 0 ? N::Claimable : N::NONE;
        case S::Checkin_ReturnUser:
            return other && AnyClaimable(other->ReturnedRewardStates) ? N::Claimable : N::NONE;
        case S::NewbieCheckin:
            return NewbieCheckinBadge(u, cfg);
        case S::Recruitment:
            return RecruitmentBadge(u, cfg);
        default:
            return N::NONE;  // features without a badge
    }
}

// Driven by the hub's per-second event, because these badges change with time alone and no data
// event would announce them.
void LocalNotification::OnTimePerSecond() {
    Refresh(S::AutoPlay);
    Refresh(S::ProductionBoost);
    // Counts 1 to 5 and then restarts, so these three are refreshed on every fifth tick.
    if (++localTimerPerSec > 4) {
        localTimerPerSec = 0;
        Refresh(S::Mission);
        Refresh(S::Radar);
        Refresh(S::Element);
    }
    // The counter starts at 300, so mail is refreshed on the very first tick (301 >= 300) and then
    // every 300 ticks.
    if (++localTimerMail >= 300) {
        localTimerMail = 0;
        Refresh(S::Mail);
    }
}

// The event does not say which quest changed, so each quest badge is worked out again.
void LocalNotification::OnUpdateQuest() {
    for (ShortcutType t : {S::DailyQuest, S::WeeklyQuest, S::Achievement, S::ChainQuest, S::NewbieQuest})
        Refresh(t);
}

void LocalNotification::OnUpdateHeroInfo() {
    Refresh(S::HeroList);
}
