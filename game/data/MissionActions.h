#pragma once

#include <vector>

#include "game/config/enums/HERO.h"
#include "game/data/TimedResult.h"

class MissionActive;
class MissionData;
class UserProfile;

// The mission board's player actions. Each checks everything first, then
// changes the parts in one store transaction, and reports what it did; a
// check that fails changes nothing. A record is named by the copy the view
// took of it: an action on a record that changed or left since (a collect,
// discard, card or renewal in between) does nothing and reports Gone.
// Reminders and badges follow the commit.
class MissionActions {
  public:
    MissionActions() = delete;

    static constexpr int kRefreshGemsPerMission = 20;
    static constexpr int kAdMinutes = 30;
    static constexpr int kGemsPerMinute = 2;

    // 20 gems for every mission that is neither running nor locked.
    static int RefreshCost(const MissionData& data);
    // 2 gems per started minute left (0 once over).
    static int FinishNowPrice(const MissionActive& mission);
    // Running and its time has passed.
    static bool IsFinished(const MissionActive& mission);

    // Mission card n (1..3): one card for a new mission of reward table n - 1.
    static TimedResult AddByCard(UserProfile& user, int card);
    // Pays the refresh cost and redraws every idle unlocked mission in place.
    static TimedResult Refresh(UserProfile& user);
    // Locks or unlocks an idle mission (a running one: Running).
    static TimedResult ToggleLock(UserProfile& user, const MissionActive& seen);
    // Sends exactly slotHero owned heroes that no running mission holds;
    // schedules the mission's reminder.
    static TimedResult Start(UserProfile& user, const MissionActive& seen, const std::vector<HERO>& heroes);
    // One of today's ads: 30 minutes earlier, the reminder with it.
    static TimedResult ReduceByAd(UserProfile& user, const MissionActive& seen);
    // Pays `price` gems and finishes at once; cancels the reminder.
    static TimedResult FinishNow(UserProfile& user, const MissionActive& seen, int price);
    // Grants a finished mission's reward and removes it; a refused grant keeps it.
    static TimedResult Collect(UserProfile& user, const MissionActive& seen);
    // Removes the mission without reward; a running one's reminder is cancelled.
    static TimedResult Discard(UserProfile& user, const MissionActive& seen);

    // The saved record the copy names (equal in every field); null when gone.
    static MissionActive* Find(MissionData& data, const MissionActive& seen);
};
