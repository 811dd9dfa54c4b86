/*
 * Schedules, moves and cancels the device's reminders and keeps their records in the profile's
 * PushNotiData in step. The player model reaches the manager through the links set in Register,
 * and the NOTIFY setting through the settings event. Moving a reminder is a cancel followed by a
 * fresh schedule, so the pile-up rule applies to moved ones too. Without a profile nothing is
 * scheduled, as no record could be kept.
 */
#include "game/online/PushNotificationManager.h"

#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Log.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/LocalSettingData.h"
#include "game/data/PushNotiData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

constexpr double kPileUpMinutes = 30.0;

}  // namespace

void PushNotificationManager::Awake() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.AddListener(this, &PushNotificationManager::OnSetting);
}

// Undoes Awake's subscription with the same object and method, so the event does not call a
// destroyed manager.
void PushNotificationManager::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnUpdateSetting.RemoveListener(this, &PushNotificationManager::OnSetting);
}

// On unless the setting says otherwise: no profile, no settings or no NOTIFY entry count as on,
// and a stored value only when it is exactly 1.
bool PushNotificationManager::NotifyOn() {
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->LocalSetting) return true;
    auto it = user->LocalSetting->Data.find(SETTING::NOTIFY);
    return it == user->LocalSetting->Data.end() || it->second == 1.0f;
}

// The result belongs to the profile and is null while there is none, so callers check it first.
PushNotiData* PushNotificationManager::Records() {
    UserProfile* user = UserProfile::Peek();
    return user ? user->Notifications.get() : nullptr;
}

void PushNotificationManager::OnSetting(SETTING setting) {
    if (setting != SETTING::NOTIFY && setting != SETTING::ALL) return;
    // Switching on again does not bring back cancelled reminders.
    if (!NotifyOn()) CancelAll();
}

void PushNotificationManager::StartRequest() {
    if (NotifyOn()) RequestNotificationChannelForAndroid();
}

void PushNotificationManager::RequestNotificationChannelForAndroid() {
    engine::LocalNotifications::Channel channel;
    channel.Id = kChannelId;
    channel.Name = "Merge Squad Channel";
    channel.Description = "Generic notifications";
    channel.Importance = 4;  // high
    engine::LocalNotifications::RegisterChannel(channel);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& content,
                                                   int timer, const std::string& param) {
    if (!NotifyOn()) return;
    PushNotiData* records = Records();
    if (!records) {
        engine::LogWarning("[Notifications] no player model; the reminder is not scheduled");
        return;
    }
    const engine::DateTime fire = GameClock::Now().AddSeconds(timer);
    const std::string typeName(EnumName(type));
    auto found = records->ScheduledNotifications.find(type);
    // A copy, because CancelNotification below erases from the live list.
    const std::vector<PushNotification> copy =
        found == records->ScheduledNotifications.end() ? std::vector<PushNotification>{} : found->second;
    // New fire time minus existing one: with one at 12:00, a new 11:40 gives -20 and is skipped,
    // while 11:20 gives -40 and passes. This pass finishes before the next one cancels anything,
    // so a skipped reminder does not cost an existing one.
    for (const PushNotification& n : copy) {
        const double d = (fire - n.FireTime).TotalMinutes();
        if (d >= -kPileUpMinutes && d <= 0) {
            engine::Log("Already have a notification scheduled at this time");
            return;
        }
    }
    // With one at 12:00, a new 12:20 gives 20 and replaces it; a new 12:30 gives 30 and both stay.
    for (const PushNotification& n : copy) {
        const double d = (fire - n.FireTime).TotalMinutes();
        if (d > 0 && d < kPileUpMinutes) {
            CancelNotification(n);
            engine::Log("Remove " + typeName + " " + std::to_string(n.Index) +
                        " because it's fire time can be overwrite by this fire time");
        }
    }
    // The notification centre needs the channel; it may not be there yet when
    // a reminder comes before the login's request (a restart with NOTIFY on).
    RequestNotificationChannelForAndroid();
    engine::LocalNotifications::Notification n;
    n.Title = typeName;
    n.Text = content;
    n.FireTime = fire;
    n.SmallIcon = "icon_0";
    n.LargeIcon = "icon_1";
    const int id = engine::LocalNotifications::Schedule(n, kChannelId);
    // A negative id leaves no device notification to track, so no record is made.
    if (id < 0) return;
    records->Add(type, id, fire, param, content);
    engine::Log("<color=yellow>Scheduled a notification: (" + content + "), incoming in " +
                std::to_string(timer) + " seconds.</color>");
}

void PushNotificationManager::CancelNotification(const PushNotification& noti) {
    const PushNotification record = noti;  // noti may live in the list it leaves
    engine::LocalNotifications::Cancel(record.Index);
    PushNotiData* records = Records();
    // Without a profile the device notification is still cancelled; just the record step falls
    // away.
    if (!records) return;
    auto list = records->ScheduledNotifications.find(record.Type);
    if (list != records->ScheduledNotifications.end())
        std::erase_if(list->second, [&](const PushNotification& n) { return n.Index == record.Index; });
    // Saved at once: a cancelled reminder must not come back after a restart.
    records->Save(false);
}

void PushNotificationManager::CancelAll(PushNotificationType type) {
    PushNotiData* records = Records();
    if (!records) return;
    // Copies are gathered first, because CancelNotification erases from the lists this loop walks.
    std::vector<PushNotification> all;
    for (const auto& [kind, list] : records->ScheduledNotifications)
        if (type == PushNotificationType::NONE || kind == type)
            all.insert(all.end(), list.begin(), list.end());
    for (const PushNotification& n : all) CancelNotification(n);
}

void PushNotificationManager::UpdateNotification(const PushNotification* noti, int relativeTimer) {
    if (!noti) return;
    const PushNotification record = *noti;
    const engine::DateTime now = GameClock::Now();
    const engine::DateTime moved = record.FireTime.AddMinutes(relativeTimer);
    // Cancelled before scheduling, or the pile-up check would meet the old record: moved 10
    // minutes earlier gives -10, a skip. ScheduleNotification may still refuse the new time, with
    // NOTIFY off or another reminder close after it, and then the reminder stays cancelled.
    CancelNotification(record);
    if (moved <= now) return;
    const int remaining = static_cast<int>((moved - now).TotalSeconds());
    ScheduleNotification(record.Type, record.Content, remaining, record.Param);
}

void PushNotificationManager::Register() {
    // Looks the manager up at each call, so the links hold no pointer to it and do nothing when
    // there is none.
    auto manager = [] { return PushNotificationManager::Instance(); };
    UserDataLinks::ScheduleNotification = [manager](PushNotificationType type, const std::string& key,
                                                    int seconds) {
        if (auto* m = manager()) m->ScheduleNotification(type, UserDataLinks::Text(key), seconds);
    };
    UserDataLinks::CancelNotification = [manager](PushNotificationType type) {
        if (auto* m = manager()) m->CancelAll(type);
    };
    UserDataLinks::ScheduleReminder = [manager](PushNotificationType type, const std::string& key,
                                                int seconds, const std::string& param) {
        if (auto* m = manager()) m->ScheduleNotification(type, UserDataLinks::Text(key), seconds, param);
    };
    UserDataLinks::MoveReminder = [manager](const PushNotification& n, int minutes) {
        if (auto* m = manager()) m->UpdateNotification(&n, minutes);
    };
    UserDataLinks::CancelReminder = [manager](const PushNotification& n) {
        if (auto* m = manager()) m->CancelNotification(n);
    };
}
