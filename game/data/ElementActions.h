#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "game/config/enums/ZONE.h"
#include "game/data/ActionResult.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"

struct ElementData;
class ElementTeamData;
class UserProfile;

// The element boss mode's player actions: tries coming back by the hour,
// bought tries, the sweep of a beaten stage, the try of a challenge, the
// payout of a win and the paid re-roll of the double flags. Each checks
// first and stores everything it changes in one commit, so a kill never
// leaves a spent try without its reward or a paid stage unopened.
class ElementActions {
  public:
    static constexpr int kMaxTries = 3;
    static constexpr int kMaxBuys = 5;
    static constexpr int kRefreshPrice = 10;

    enum class Refusal { None, FullTries, MaxBuys, NoCurrency, NoTries, NoTeam, NotBeaten, NoStage, NoPart };

    struct Outcome {
        ActionResult result = ActionResult::Refused;
        Refusal refusal = Refusal::NoPart;
        RewardList rewards;     // what was paid (a sweep, a win)
        Reward price;           // what was or would be charged (a purchase, a re-roll)
        bool unlocked = false;  // a win opened the next stage
    };

    // GEM for the next bought try: 50 + 50 x countBuy.
    static int BuyPrice(int countBuy) { return 50 + 50 * countBuy; }
    // The tries back since the stamp, one per full hour, up to the most; the
    // stamp moves an hour per try. True (saved with upload) when one came back.
    static bool Regenerate(ElementTeamData& team, engine::DateTime now);
    // Time left to the next try; none with full tries.
    static std::optional<engine::TimeSpan> UntilNextTry(const ElementTeamData& team, engine::DateTime now);
    // Whole seconds until the tries are full again (stamp + missing hours);
    // none with full tries.
    static std::optional<int> SecondsUntilFull(const ElementTeamData& team, engine::DateTime now);

    // One more try for GEM; the stamp is not touched.
    static Outcome BuyTry(UserProfile& user);
    // A try spent on a beaten stage of the zone, paid at once (doubled when
    // flagged), counted for the quests and the pass.
    static Outcome Sweep(UserProfile& user, ZONE zone, int stage, engine::DateTime now);
    // The try of a fight on a beaten or the current stage with the zone's
    // team, counted for the quests and the pass.
    static Outcome Challenge(UserProfile& user, ZONE zone, int stage, engine::DateTime now);
    // The payout of a won fight; only a win of the current stage opens the next.
    static Outcome Win(UserProfile& user, ZONE zone, int stage);
    // The paid re-roll of today's double flags (10 GEM).
    static Outcome BuyRefresh(UserProfile& user);
    // Today's zones re-rolled, saved (the video's re-roll).
    static void Refresh(UserProfile& user);

    // "GOLD" x RewardGold, then the zone's point x RewardElement, each
    // doubled when flagged.
    static RewardList RewardsOf(ZONE zone, const ElementData& row, bool doubled);
    // The zone's flag of the stage; false outside the list.
    static bool IsDouble(const ElementTeamData& team, ZONE zone, int stage);
    // The zone's StageUnlock (0 unknown).
    static int Unlocked(const ElementTeamData& team, ZONE zone);

  private:
    // A try taken: from full the stamp starts now.
    static void SpendTry(ElementTeamData& team, engine::DateTime now);
};
