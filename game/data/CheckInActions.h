#pragma once

#include <optional>

#include "game/data/Reward.h"

class UserProfile;

// The check-in payouts, each a checked claim in one store transaction: the
// day is marked and its reward granted together, or neither (a refused
// grant, a day that is not claimable). The caller shows the reward once it
// is returned.
class CheckInActions {
  public:
    CheckInActions() = delete;

    // The daily series the tables hold apart.
    enum class Series { NewUser, ReturnedUser };

    // The daily reward at `day`: only the next one (DailyRewardIndex) while a
    // claim is left; the index moves on (back to 0 after the last reward)
    // and one claim is spent.
    static std::optional<Reward> ClaimDaily(UserProfile& p, int day);
    // A CLAIMABLE day of the new-user or returned-user series: that day is
    // marked CLAIMED (the pressed one, also when earlier days are claimable
    // too) and a LOCKED_CLAIMABLE day after it opens.
    static std::optional<Reward> ClaimSeries(UserProfile& p, Series series, int day);
    // A day of the newbie event up to today (days since registration) whose
    // bit is not set: the bit is set and the day's reward paid.
    static std::optional<Reward> ClaimNewbieEventDay(UserProfile& p, int day);

    // The reward of a day of each series; nothing outside the table.
    static std::optional<Reward> DailyReward(int day);
    static std::optional<Reward> SeriesReward(Series series, int day);
    static std::optional<Reward> NewbieEventReward(int day);
    // Days configured for each.
    static int DailyDays();
    static int NewbieEventDays();
};
