/*
 * Applies a won stage inside one PlayerAction::Run: rewards, the zone's progress, the records, a
 * possible sale and the quest counts. The callback fills the returned Pass as it goes, so callers
 * test its result before using newBest or sale.
 */
#include "game/data/CampaignActions.h"

#include <span>
#include <utility>

#include "game/core/GameClock.h"
#include "game/data/CampaignData.h"
#include "game/data/IAPData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"

CampaignActions::Pass CampaignActions::PassStage(UserProfile& p, ZoneData& zone, long long gold,
                                                 long long mojo, SHOP_PACK saleAtNewHighest,
                                                 QUEST_ACTION passAction) {
    Pass out;
    if (!p.Campaign) return out;
    // Read before the zone moves on: quests count the stage passed, `s`, while the records take
    // the stage opened, `s + 1`.
    const int s = zone.CurrentStage();
    out.result = PlayerAction::Run("stage pass", [&] {
        p.AddReward("GOLD", gold, AnalyticEnum::Action::ClearStage);
        zone.SetCurrentStage(s + 1);
        if (s + 1 > zone.CurrentMaxStage()) zone.SetCurrentMaxStage(s + 1);
        if (mojo > 0) p.AddReward("MOJO", mojo, AnalyticEnum::Action::ClearStage);
        CampaignData& campaign = *p.Campaign;
        // Winning stage 10 raises a record of 10 to 11. If another zone already stands at 20,
        // newBest is set but the overall highest stays and no sale opens.
        if (zone.MaxStage < s + 1) {
            zone.MaxStage = s + 1;
            out.newBest = true;
            if (campaign.HighestStageAllZone < s + 1) {
                campaign.HighestStageAllZone = s + 1;
                if (saleAtNewHighest != SHOP_PACK::NONE && p.IAP) {
                    out.sale = saleAtNewHighest;
                    out.saleFrom = GameClock::Now();
                    // Replaces an earlier start of the same sale, with the same instant the caller
                    // receives.
                    p.IAP->dicActiveSaleLevelup[saleAtNewHighest] = *out.saleFrom;
                    p.IAP->Save(true);
                }
            }
        }
        campaign.Save(true);
        if (p.QuestData) {
            // With NONE as passAction the span covers only the first entry, so the second is not
            // counted.
            const std::pair<QUEST_ACTION, int> actions[2] = {{QUEST_ACTION::STAGE_COMPLETE, s},
                                                             {passAction, s}};
            p.QuestData->DoQuestAction(std::span<const std::pair<QUEST_ACTION, int>>(
                                           actions, passAction == QUEST_ACTION::NONE ? 1 : 2),
                                       false);
        }
        return true;
    });
    return out;
}
