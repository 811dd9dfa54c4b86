/*
 * Claims one day of the daily check-in by its index and reports the payout only if there was one.
 */
#include "game/features/DailyCheckInItem.h"

#include "game/data/CheckInActions.h"
#include "game/data/UserProfile.h"

void DailyCheckInItem::ClaimReward() {
    UserProfile* u = UserProfile::Peek();
    if (!u || !u->Loaded) return;
    if (std::optional<Reward> paid = CheckInActions::ClaimDaily(*u, Index))
        Paid(*paid, ShortcutType::Checkin_Daily);
}
