#pragma once

#include <string>

#include "engine/platform/DateTime.h"
#include "game/data/PushNotificationType.h"

// The one OS reminder of a timed record (a mission, a drone's period),
// reached through the reminder links: scheduled at its start, and found
// again by its parameter and its end (two records may share a parameter,
// never an end) to be moved or cancelled. Unset links do nothing.
class Reminders {
  public:
    Reminders() = delete;

    static void Schedule(PushNotificationType type, const std::string& key, int seconds,
                         const std::string& param);
    // The reminder of the record ending at `end`, moved `minutes` earlier;
    // cancelled when its new time is not in the future.
    static void MoveEarlier(PushNotificationType type, const std::string& param, engine::DateTime end,
                            int minutes);
    static void Cancel(PushNotificationType type, const std::string& param, engine::DateTime end);
};
