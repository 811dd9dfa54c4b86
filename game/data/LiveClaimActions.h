#pragma once

#include "engine/platform/DateTime.h"
#include "game/data/ActionResult.h"

class Reward;
class UserProfile;

// The shop's and live features' claims, each checked again when it runs
// (a tap or an ad that finishes late may find the state moved on) and
// stored as one transaction with what it grants.
class LiveClaimActions {
  public:
    LiveClaimActions() = delete;

    // EVO_STONE the daily bonus pays.
    static constexpr int kDailyBonusStones = 100;

    // The daily bonus: refused when claimed today or while one of the three
    // daily-bonus packs has not been bought.
    static ActionResult DailyBonus(UserProfile& profile);
    // Whether DailyBonus would be allowed now.
    static bool CanClaimDailyBonus(const UserProfile& profile);
    // Freebie row `index`: only the row at today's freebie counter, and only
    // while rows are left; the counter moves on. `reward` gets what was paid.
    static ActionResult Freebie(UserProfile& profile, int index, Reward& reward);
    // Invite tier `tier`: once, and only when enough shares were made.
    static ActionResult InviteTier(UserProfile& profile, int tier, Reward& reward);
    // A share at `now`: counted, the next one waits two hours. Refused
    // during the wait and once the last tier is reached.
    static ActionResult Invited(UserProfile& profile, engine::DateTime now);
    // A watched black-market ad: a new draw, only when every cell is
    // revealed and today's refreshes are not used up.
    static ActionResult BlackMarketRefresh(UserProfile& profile);
    static bool CanRefreshBlackMarket(const UserProfile& profile);
};
