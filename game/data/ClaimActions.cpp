/*
 * Turns saved progress into rewards, with one method for each kind of claim. Each tests the parts
 * of the profile it needs and asks CanGetReward before it starts PlayerAction::Run, then changes
 * the progress, saves it and grants the reward inside that one action. Because of the earlier
 * check, the actions do not look at what AddReward returns, so a new condition belongs before Run
 * and not inside it.
 */
#include "game/data/ClaimActions.h"

#include "game/config/ConfigManager.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/config/ProductConfig.h"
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
    // Missing configuration gives 0, which the next test refuses; otherwise a requirement of 0
    // would be met by any count.
    const int need = cfg && cfg->ProductCfg ? cfg->ProductCfg->ProductBonusRequire : 0;
    const Reward expert("NOVICE11", 1, 0);
    if (!p.Production || need <= 0 || p.Production->NoviceProductedForExpert < need ||
        !p.CanGetReward(expert))
        return ActionResult::Refused;
    return PlayerAction::Run("expert bonus", [&] {
        // Takes off one requirement and keeps the rest: with a need of 10 and a count of 23, a
        // call pays one bonus and leaves 13.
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
        // Quest progress is optional: without quest data the box is still counted and paid.
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::COLLECT_SUPPLY, 1, true);
        return true;
    });
}

ActionResult ClaimActions::LevelReward(UserProfile& p, Reward& granted) {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!p.Other || !p.Campaign || !cfg || !cfg->LevelUpRewardCfg) return ActionResult::Refused;
    // Rewards are taken strictly one level at a time. With an index of 4 this is level 5, even for
    // a player who is already level 9, who then calls once for each level.
    const int level = p.Other->LevelUpRewardIndex + 1;
    const std::optional<ConfigReward> row = cfg->LevelUpRewardCfg->GetLevelReward(level);
    if (p.Campaign->PlayerLevel() < level || !row) return ActionResult::Refused;
    // A parameter of 0 in the table means the reward has none, so it is passed on as empty and not
    // as 0.
    const Reward reward(row->CodeName, row->Quantity,
                        row->Parameter ? std::optional(row->Parameter) : std::nullopt);
    if (!p.CanGetReward(reward)) return ActionResult::Refused;
    const ActionResult r = PlayerAction::Run("level reward", [&] {
        p.AddReward(reward, AnalyticEnum::Action::LevelReward, true, true);
        p.Other->LevelUpRewardIndex = level;
        p.Other->Save(true);
        return true;
    });
    // The output is written only for an applied claim; after a refusal the caller's object is
    // unchanged.
    if (Applied(r)) granted = reward;
    return r;
}

ActionResult ClaimActions::RankingResults(UserProfile& p, const std::vector<RewardList>& results) {
    // The lists are added up for the check, since each could be grantable alone while their sum is
    // not. The grant then goes list by list.
    RewardList all;
    for (const RewardList& one : results) all.Add(one);
    if (!p.CanGetReward(all)) return ActionResult::Refused;
    return PlayerAction::Run("ranking results", [&] {
        for (const RewardList& one : results)
            if (!one.Empty()) p.AddReward(one, AnalyticEnum::Action::Other, true, true);
        return true;
    });
}
