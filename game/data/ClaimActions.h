#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/data/ActionResult.h"

class Reward;
class RewardList;
class UserProfile;

// Claims that pay out of one saved part into others, each one store
// transaction through PlayerAction: the caller shows the reward only once
// the claim is applied. A quest claim is QuestData::ClaimQuest, a pack
// UserProfile::OnBuyShopPackSuccess; later claims (check-ins, mails,
// missions, battle pass and level rewards, the offline payout) take the same
// shape here.
class ClaimActions {
  public:
    ClaimActions() = delete;

    // The production's count toward the expert bonus pays one NOVICE11.
    // Refused below the configured requirement (or without one).
    static ActionResult ExpertBonus(UserProfile& profile);
    // A watched gem video: one of today's videos spent at `now`, the reward granted.
    static ActionResult VideoReward(UserProfile& profile, const RewardList& reward, engine::DateTime now);
    // Sharing a new hero: its share reward, once per hero (refused after).
    static ActionResult ShareReward(UserProfile& profile, HERO hero, const Reward& reward);
    // An opened supply box: counted, its reward and the quest count.
    static ActionResult SupplyBox(UserProfile& profile, const Reward& reward);
    // The next player-level reward (level LevelUpRewardIndex + 1) once the
    // player level reaches it: paid (tag LevelReward) and the index moved on;
    // granted holds it. Refused below that level or without a reward there.
    static ActionResult LevelReward(UserProfile& profile, Reward& granted);
    // The rewards of finished ranking seasons the backend released, all
    // together (tag Other). Refused when one of them cannot be granted.
    static ActionResult RankingResults(UserProfile& profile, const std::vector<RewardList>& results);
};
