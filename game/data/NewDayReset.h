#pragma once

class UserProfile;

// The reset of a new day (the profile hears OnResetNewDay): check-in steps,
// the daily counters, quests, production, campaign, element mode, shop packs,
// the mission board, the black market and the drone search; each changed
// part saved with upload. Nothing before the profile is loaded.
class NewDayReset {
  public:
    NewDayReset() = delete;

    static void Process(UserProfile& p);
    // The newbie / returned-player check-in: the first day still waiting
    // becomes claimable (a finished returned-player event starts again).
    static void UpdateNewbieState(UserProfile& p);
    static void UpdateReturnedUserState(UserProfile& p);
    // Drops the daily and bonus pack purchases, and the weekly and monthly
    // ones when their period ended (the next period starts from today).
    static void ResetIAPNewDay(UserProfile& p);
    static void ResetDroneNewDay(UserProfile& p);
};
