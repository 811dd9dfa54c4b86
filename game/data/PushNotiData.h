#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/BaseUserData.h"
#include "game/data/PushNotification.h"

// The scheduled notifications that have not fired yet, by kind, so the
// notification service can find, move and cancel them after a restart. Key
// "PushNotiData_ScheduledNotifications" (JSON object keyed by kind name).
class PushNotiData : public BaseUserData {
  public:
    std::map<PushNotificationType, std::vector<PushNotification>> ScheduledNotifications;

    PushNotiData();

    // Appends a record to the kind's list; saves without upload.
    void Add(PushNotificationType type, int index, engine::DateTime timer, std::string param,
             std::string content);
    // The smallest index from 0 that no record of the kind uses.
    int GetAvailableIndex(PushNotificationType type) const;
    // Drops every record that fired before now; saves without upload.
    void Refresh();
    // The first record of the kind; null when it has none.
    PushNotification* GetNotification(PushNotificationType type);
    // The first record of the kind with that index; null when none.
    PushNotification* GetNotificationById(PushNotificationType type, int id);
    // The first record of the kind whose parameter is exactly the text; null when none.
    PushNotification* GetNotificationByParam(PushNotificationType type, const std::string& param);
    // The first record of the kind with that parameter that fires within a
    // second of `end`: two running records may share a parameter, never an end.
    PushNotification* GetNotificationByParam(PushNotificationType type, const std::string& param,
                                             engine::DateTime end);

  protected:
    void Fields(SavedFields& f) override;
};

// {"Mission": [..], "Drone": [..], ...}. A kind name that is unknown is
// skipped with a warning; a damaged record fails the read.
template <>
struct nlohmann::adl_serializer<std::map<PushNotificationType, std::vector<PushNotification>>> {
    static void to_json(json& j, const std::map<PushNotificationType, std::vector<PushNotification>>& map);
    static void from_json(const json& j, std::map<PushNotificationType, std::vector<PushNotification>>& map);
};
