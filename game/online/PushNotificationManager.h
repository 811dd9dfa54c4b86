#pragma once

#include <string>

#include "game/config/enums/SETTING.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/data/PushNotification.h"

class PushNotiData;

// The OS reminders of the timed features: one device notification per
// reminder on the channel "GameNotification", each recorded in PushNotiData
// so it can be found, moved and cancelled after a restart. Reminders of one
// kind do not pile up: a new one within 30 minutes before an existing one is
// skipped, and existing ones less than 30 minutes before a new one are
// replaced by it. Nothing is scheduled while the NOTIFY setting is off, and
// switching it off cancels what is scheduled.
class PushNotificationManager : public SingletonDontDestroy<PushNotificationManager> {
  public:
    static constexpr const char* kChannelId = "GameNotification";

    // At login: the channel, when notifications are on.
    void StartRequest();
    void RequestNotificationChannelForAndroid();
    void RequestAuthorization() { RequestNotificationChannelForAndroid(); }
    // A reminder with content (the shown text) timer seconds from now.
    void ScheduleNotification(PushNotificationType type, const std::string& content, int timer,
                              const std::string& param = "");
    // The device notification and its record; the record list is saved.
    void CancelNotification(const PushNotification& noti);
    // Every reminder of a kind (NONE: of every kind).
    void CancelAll(PushNotificationType type = PushNotificationType::NONE);
    // Moves a reminder by relativeTimer minutes (negative: earlier); one
    // whose new time is not in the future is cancelled.
    void UpdateNotification(const PushNotification* noti, int relativeTimer);

    // Sets the reminder links of the player model.
    static void Register();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnSetting(SETTING setting);
    static bool NotifyOn();
    static PushNotiData* Records();
};
