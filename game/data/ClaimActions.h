#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/core/FunctionRef.h"
#include "game/data/ActionResult.h"

class Reward;
class RewardList;
class UserProfile;

// The rates the time away is settled at (the stat aggregator's).
struct OfflineRates {
    float speedPercent = 0.0f;     // OfflineSpeedIncreased
    float rewardPercent = 0.0f;    // OfflineRewardIncreased
    float productBallTime = 0.0f;  // seconds per novice
    float maxOfflineHours = 0.0f;  // the auto window's cap
};

// What one absence paid, for the offline popup to show after the commit.
struct OfflineSettlement {
    static constexpr int kTiers = 10;
    int timeReal = 0;  // whole seconds away, uncapped
    std::int64_t gold = 0;
    std::array<int, kTiers> novices{};  // index i: NOVICE(i + 1)
    bool isAuto = false;                // auto play covered part of the absence
    int stageBefore = 0;
    int stageAfter = 0;
};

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

    // Seconds counted at most for the stages / shown before the popup opens.
    static constexpr double kMaxOfflineSeconds = 43200.0;
    // Where the unpaid absence starts (UTC): the later of the logoff and the
    // end of the last absence paid. nowUtc - localNow gives the local offset
    // a save without the UTC logoff is read with.
    static engine::DateTime OfflineStart(const UserProfile& profile, engine::DateTime nowUtc,
                                         engine::DateTime localNow);
    // Pays the time away up to nowUtc once: the stages cleared at the
    // offline speed, their gold, and the novices auto play made in the part
    // of the absence it covered, merged pairwise (place puts one on the
    // field); the paid time is recorded in the same commit. Refused for an
    // absence of 0 or less (a clock moved back): nothing changes.
    static ActionResult OfflinePayout(UserProfile& profile, const OfflineRates& rates,
                                      engine::DateTime nowUtc, engine::DateTime localNow,
                                      FunctionRef<void(HERO)> place, OfflineSettlement& out);

    // The next player-level reward (level LevelUpRewardIndex + 1) once the
    // player level reaches it: paid (tag LevelReward) and the index moved on;
    // granted holds it. Refused below that level or without a reward there.
    static ActionResult LevelReward(UserProfile& profile, Reward& granted);
    // The rewards of finished ranking seasons the backend released, all
    // together (tag Other). Refused when one of them cannot be granted.
    static ActionResult RankingResults(UserProfile& profile, const std::vector<RewardList>& results);
};
