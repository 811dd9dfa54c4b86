#pragma once

#include <algorithm>
#include <string>

#include "engine/platform/Clock.h"
#include "game/data/PushNotiData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

// Stands in for the OS notification service: the reminder links record into
// the profile's PushNotiData as the service would, and count the calls.
struct FakeReminders {
    int scheduled = 0, moved = 0, cancelled = 0;

    void Connect() {
        UserDataLinks::ScheduleReminder = [this](PushNotificationType type, const std::string& key,
                                                 int seconds, const std::string& param) {
            PushNotiData& d = Data();
            d.Add(type, d.GetAvailableIndex(type), engine::Clock::Current()->Now().AddSeconds(seconds), param,
                  key);
            ++scheduled;
        };
        UserDataLinks::MoveReminder = [this](const PushNotification& n, int minutes) {
            if (PushNotification* r = Data().GetNotificationById(n.Type, n.Index))
                r->FireTime = r->FireTime.AddMinutes(minutes);
            ++moved;
        };
        UserDataLinks::CancelReminder = [this](const PushNotification& n) {
            auto& list = Data().ScheduledNotifications[n.Type];
            const int index = n.Index;
            std::erase_if(list, [&](const PushNotification& r) { return r.Index == index; });
            ++cancelled;
        };
    }
    // The reminders of a kind with a parameter, by fire time.
    std::vector<engine::DateTime> Times(PushNotificationType type, const std::string& param) {
        std::vector<engine::DateTime> out;
        for (const PushNotification& n : Data().ScheduledNotifications[type])
            if (n.Param == param) out.push_back(n.FireTime);
        std::sort(out.begin(), out.end());
        return out;
    }
    static PushNotiData& Data() { return *UserProfile::Peek()->Notifications; }
};
