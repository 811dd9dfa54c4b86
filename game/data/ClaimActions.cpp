#include "game/data/ClaimActions.h"

#include <algorithm>
#include <cmath>

#include "game/config/ConfigManager.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/config/ProductConfig.h"
#include "game/config/enums/BUFF.h"
#include "game/core/Context.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/HeroesData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/ProductData.h"
#include "game/data/QuestData.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"

// Each claim is checked whole before it changes anything, so its grant is
// never refused half way.
ActionResult ClaimActions::ExpertBonus(UserProfile& p) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const int need = cfg && cfg->ProductCfg ? cfg->ProductCfg->ProductBonusRequire : 0;
    const Reward expert("NOVICE11", 1, 0);
    if (!p.Production || need <= 0 || p.Production->NoviceProductedForExpert < need ||
        !p.CanGetReward(expert))
        return ActionResult::Refused;
    return PlayerAction::Run("expert bonus", [&] {
        p.Production->NoviceProductedForExpert -= need;
        p.Production->Save(true);
        p.AddReward(expert, AnalyticEnum::Action::Other, true, true);
        return true;
    });
}

ActionResult ClaimActions::VideoReward(UserProfile& p, const RewardList& reward, engine::DateTime now) {
    if (!p.Other || !p.CanGetReward(reward)) return ActionResult::Refused;
    return PlayerAction::Run("video reward", [&] {
        p.Other->DiamonsAdsIndex -= 1;
        p.Other->DiamonsAdsTime = now;
        p.Other->Save(true);
        p.AddReward(reward, AnalyticEnum::Action::WatchAds);
        return true;
    });
}

ActionResult ClaimActions::ShareReward(UserProfile& p, HERO hero, const Reward& reward) {
    if (!p.Heroes || p.Heroes->CheckFirstClaimReward(hero) || !p.CanGetReward(reward))
        return ActionResult::Refused;
    return PlayerAction::Run("share reward", [&] {
        p.Heroes->SetFirstRewardClaimed(hero);  // saved with the gems
        p.AddReward(reward, AnalyticEnum::Action::MergeHero, true, true);
        return true;
    });
}

ActionResult ClaimActions::SupplyBox(UserProfile& p, const Reward& reward) {
    if (!p.Production || !p.CanGetReward(reward)) return ActionResult::Refused;
    return PlayerAction::Run("supply box", [&] {
        ++p.Production->SuppliesReceived;
        p.Production->Save(true);
        p.AddReward(reward, AnalyticEnum::Action::SupplyBox, true, true);
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::COLLECT_SUPPLY, 1, true);
        return true;
    });
}

engine::DateTime ClaimActions::OfflineStart(const UserProfile& p, engine::DateTime nowUtc,
                                            engine::DateTime localNow) {
    if (!p.Other) return nowUtc;
    const OtherData& o = *p.Other;
    const engine::DateTime logoff = o.LastTimeLogoffUtc > engine::DateTime()
                                        ? o.LastTimeLogoffUtc
                                        : o.LastTimeLogoff - (localNow - nowUtc);
    return std::max(logoff, o.OfflineSettledUtc);
}

namespace {

// Seconds of the absence [start, end] auto play covered: its bought time,
// a subscription buff's time, or all of it with the permanent buff.
double AutoCovered(const UserProfile& p, engine::DateTime start, double away, engine::TimeSpan offset) {
    engine::DateTime end = p.Production ? p.Production->AutoPlayEndTime - offset : engine::DateTime();
    if (const Buff* buff = p.BuffData ? p.BuffData->GetBuff(BUFF::AUTO_PRODUCT) : nullptr) {
        if (buff->IsPermanent) return away;
        end = std::max(end, buff->ExpiredDate - offset);
    }
    return std::clamp((end - start).TotalSeconds(), 0.0, away);
}

}  // namespace

ActionResult ClaimActions::OfflinePayout(UserProfile& p, const OfflineRates& rates, engine::DateTime nowUtc,
                                         engine::DateTime localNow, FunctionRef<void(HERO)> place,
                                         OfflineSettlement& out) {
    out = OfflineSettlement{};
    ZoneData* zone = p.Campaign ? p.Campaign->GetCurrentZone() : nullptr;
    if (!p.Other || !p.Production || !zone) return ActionResult::Refused;
    const engine::DateTime start = OfflineStart(p, nowUtc, localNow);
    const double away = (nowUtc - start).TotalSeconds();
    // A clock moved back pays nothing and moves nothing back.
    if (!(away > 0.0)) return ActionResult::Refused;

    out.timeReal = static_cast<int>(std::min(away, 2147483647.0));
    const double counted = std::min(away, kMaxOfflineSeconds);
    float f = rates.speedPercent / 100.0f * rates.rewardPercent / 100.0f;
    if (!std::isfinite(f) || f < 0.0f) f = 0.0f;
    double effective = counted * static_cast<double>(f);

    int produced = 0;
    double window = AutoCovered(p, start, away, localNow - nowUtc);
    if (rates.maxOfflineHours > 0.0f)
        window = std::min(window, std::floor(static_cast<double>(rates.maxOfflineHours) * 3600.0));
    if (window > 0.0) {
        out.isAuto = true;
        const double divisor = static_cast<double>(rates.productBallTime) * 10.0;
        // The window bounds the novices only; the stages run on the whole time.
        if (divisor > 0.0)
            out.novices[0] = static_cast<int>(std::min(std::min(effective, window) / divisor, 1e9));
        produced = out.novices[0];
        for (int i = 0; i + 1 < OfflineSettlement::kTiers; ++i) {
            out.novices[i + 1] += out.novices[i] / 2;
            out.novices[i] %= 2;
        }
    }

    out.stageBefore = zone->CurrentStage();
    int stage = out.stageBefore;
    const int top = zone->MaxStage;
    while (true) {
        const double t = Context::GetTimeBestStage(std::max(0, stage - 2));
        if (stage >= top) {
            // At the record the stage stays: every pass left pays the record.
            const auto passes = static_cast<std::int64_t>(std::floor(effective / t));
            out.gold += passes * stage;
            break;
        }
        effective -= t;
        if (effective < 0.0) break;
        out.gold += stage;
        ++stage;
    }
    out.stageAfter = stage;

    return PlayerAction::Run("offline payout", [&] {
        p.Other->OfflineSettledUtc = nowUtc;
        p.Other->Save(true);
        if (produced > 0) {
            p.Production->NoviceProductedForExpert += produced;
            p.Production->Save(true);
        }
        for (int i = 0; i < OfflineSettlement::kTiers; ++i)
            for (int n = 0; n < out.novices[i]; ++n) place(static_cast<HERO>(i + 1));
        if (stage != out.stageBefore) zone->SetCurrentStage(stage);
        if (zone->CurrentMaxStage() < stage) zone->SetCurrentMaxStage(stage);
        p.Campaign->Save(true);
        if (out.gold > 0) p.AddReward("GOLD", out.gold, AnalyticEnum::Action::ClearStage, true, true);
        return true;
    });
}

ActionResult ClaimActions::LevelReward(UserProfile& p, Reward& granted) {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!p.Other || !p.Campaign || !cfg || !cfg->LevelUpRewardCfg) return ActionResult::Refused;
    const int level = p.Other->LevelUpRewardIndex + 1;
    const std::optional<ConfigReward> row = cfg->LevelUpRewardCfg->GetLevelReward(level);
    if (p.Campaign->PlayerLevel() < level || !row) return ActionResult::Refused;
    const Reward reward(row->CodeName, row->Quantity,
                        row->Parameter ? std::optional(row->Parameter) : std::nullopt);
    if (!p.CanGetReward(reward)) return ActionResult::Refused;
    const ActionResult r = PlayerAction::Run("level reward", [&] {
        p.AddReward(reward, AnalyticEnum::Action::LevelReward, true, true);
        p.Other->LevelUpRewardIndex = level;
        p.Other->Save(true);
        return true;
    });
    if (Applied(r)) granted = reward;
    return r;
}

ActionResult ClaimActions::RankingResults(UserProfile& p, const std::vector<RewardList>& results) {
    RewardList all;
    for (const RewardList& one : results) all.Add(one);
    if (!p.CanGetReward(all)) return ActionResult::Refused;
    return PlayerAction::Run("ranking results", [&] {
        for (const RewardList& one : results)
            if (!one.Empty()) p.AddReward(one, AnalyticEnum::Action::Other, true, true);
        return true;
    });
}
