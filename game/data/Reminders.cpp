/*
 * Looks a pending reminder up in the player's notification record and passes it to the reminder
 * links, which do the moving or cancelling. Scheduling needs no lookup and goes straight to its
 * link.
 */
#include "game/data/Reminders.h"

#include "game/core/GameClock.h"
#include "game/data/PushNotiData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

// Null without a profile or its notification record, which the callers treat as nothing to move or
// cancel.
PushNotification* Find(PushNotificationType type, const std::string& param, engine::DateTime end) {
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->Notifications) return nullptr;
    return user->Notifications->GetNotificationByParam(type, param, end);
}

}  // namespace

void Reminders::Schedule(PushNotificationType type, const std::string& key, int seconds,
                         const std::string& param) {
    if (UserDataLinks::ScheduleReminder) UserDataLinks::ScheduleReminder(type, key, seconds, param);
}

void Reminders::MoveEarlier(PushNotificationType type, const std::string& param, engine::DateTime end,
                            int minutes) {
    PushNotification* n = Find(type, param, end);
    if (!n) return;
    // A reminder due at 10:30 and moved 45 minutes would fire at 9:45, so at 10:00 it is
    // cancelled; a new time equal to now also cancels.
    if (n->FireTime.AddMinutes(-minutes) <= GameClock::Now()) {
        if (UserDataLinks::CancelReminder) UserDataLinks::CancelReminder(*n);
    } else if (UserDataLinks::MoveReminder) {
        UserDataLinks::MoveReminder(*n, -minutes);
    }
}

void Reminders::Cancel(PushNotificationType type, const std::string& param, engine::DateTime end) {
    if (PushNotification* n = Find(type, param, end))
        if (UserDataLinks::CancelReminder) UserDataLinks::CancelReminder(*n);
}
