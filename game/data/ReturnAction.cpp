/*
 * Applies a zone restart, and the rewards for newly unlocked zones, to the player's records, each
 * inside one PlayerAction run. Within a run the progress records are saved first and the rewards
 * granted after them.
 */
#include "game/data/ReturnAction.h"

#include <utility>

#include "engine/platform/Clock.h"
#include "game/config/CampaignConfig.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/online/AnalyticEnum.h"

ActionResult ReturnAction::Confirm(UserProfile& user, ZONE zone, int stageReturn, const RewardList& rewards) {
    return PlayerAction::Run("return", [&] {
        CampaignData* campaign = user.Campaign.get();
        OtherData* other = user.Other.get();
        ZoneData* target = campaign ? campaign->GetZoneByCodeName(zone) : nullptr;
        // Both records and the zone are checked before the first change, so a refusal has nothing
        // to undo.
        if (!target || !other) return false;
        campaign->CurrentZone = zone;
        campaign->isNeedUpdate = true;
        target->SetCurrentStage(stageReturn);
        target->SetCurrentMaxStage(stageReturn);
        campaign->Save(true);
        other->countReturnInDay += 1;
        other->LastReturnTime = engine::Clock::Current()->Now();
        other->Save(true);
        if (user.QuestData) {
            // A return in THUNDER counts towards two actions, passed in one call; another zone
            // counts towards one.
            std::vector<std::pair<QUEST_ACTION, int>> actions{{QUEST_ACTION::RETURN, 1}};
            if (zone == ZONE::THUNDER) actions.emplace_back(QUEST_ACTION::RETURN_THUNDER, 1);
            user.QuestData->DoQuestAction(std::span<const std::pair<QUEST_ACTION, int>>(actions), true);
        }
        for (const Reward& r : rewards.AllRewards())
            user.AddReward(r, AnalyticEnum::Action::Return, true, true);
        return true;
    });
}

RewardList ReturnAction::ClaimZoneUnlocks(UserProfile& user, int playerLevel, const CampaignConfig& config) {
    RewardList due;
    CampaignData* campaign = user.Campaign.get();
    if (!campaign) return due;
    // A local copy, so the stored index changes only inside the run below.
    int claimed = campaign->CountClaimRewardZone;
    const auto& require = config.ZoneRequirePlayerLevel;
    for (int i = 0; i < static_cast<int>(require.size()); ++i) {
        // With 0 claimed, requirements of 1, 10, 20 and 30 and player level 25, index 0 is skipped
        // as already claimed, 1 and 2 are taken, and 3 fails on the level. Once the index exceeds
        // 2, nothing more is claimed.
        if (claimed > 2 || claimed >= i || playerLevel < require[static_cast<std::size_t>(i)]) continue;
        claimed = i;
        // Index i stands for the ZONE value i + 1. A zone without configured rewards still
        // advances the index.
        if (auto rewards = config.GetReward(static_cast<ZONE>(i + 1)))
            for (const ConfigReward& r : *rewards) due.Add(Reward(r));
    }
    if (claimed == campaign->CountClaimRewardZone) return due;
    PlayerAction::Run("zone unlock rewards", [&] {
        campaign->CountClaimRewardZone = claimed;
        campaign->Save(true);
        if (!due.AllRewards().empty()) user.AddReward(due, AnalyticEnum::Action::Other, true, true);
        return true;
    });
    return due;
}
