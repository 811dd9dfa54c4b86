#pragma once

#include <vector>

#include "game/config/enums/ZONE.h"
#include "game/data/ActionResult.h"
#include "game/data/RewardList.h"

class CampaignConfig;
class UserProfile;

// The return (prestige) as player actions, each one commit: a kill or a
// failed write never leaves the zone restarted without its rewards, or an
// unlock recorded without its rewards.
class ReturnAction {
  public:
    // Restarts `zone` at `stageReturn` (current and best-since-return
    // stage), makes it the current zone, counts the return of the day and
    // its time, the RETURN quest actions (and RETURN_THUNDER for that zone),
    // and grants the rewards. Refused (nothing changed) without the records
    // or the zone.
    static ActionResult Confirm(UserProfile& user, ZONE zone, int stageReturn, const RewardList& rewards);
    // The zones whose unlock rewards are due at this player level (zone
    // index i from 1 on, once each, in order; the first zone never): the
    // claim index and the rewards together. The rewards granted, empty when
    // none were due.
    static RewardList ClaimZoneUnlocks(UserProfile& user, int playerLevel, const CampaignConfig& config);
};
