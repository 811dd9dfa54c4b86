/*
 * Claims the pressed day, and calls Paid only if the claim returned a reward.
 */
#include "game/features/SeriesCheckInItem.h"

#include "game/data/UserProfile.h"

void SeriesCheckInItem::ClaimReward() {
    UserProfile* u = UserProfile::Peek();
    if (!u || !u->Loaded) return;
    if (std::optional<Reward> paid = CheckInActions::ClaimSeries(*u, series(), Index)) Paid(*paid, badge());
}
