/*
 * Holds scheduled notifications grouped by kind and stores the whole map as one JSON field. Add
 * and Refresh change the lists and finish with Save(false). The lookups hand out pointers straight
 * into the vectors, so such a pointer must not be kept across the next Add for that kind or the
 * next Refresh, and an edit made through it is not saved by the lookup. The serializer at the end
 * converts the map to an object keyed by kind name and back.
 */
#include "game/data/PushNotiData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

using NotificationMap = std::map<PushNotificationType, std::vector<PushNotification>>;

PushNotiData::PushNotiData() : BaseUserData(DATA_KEY::PUSH_NOTIFICATION_DATA, ::TypeName<PushNotiData>()) {}

void PushNotiData::Fields(SavedFields& f) {
    f.Field("ScheduledNotifications", ScheduledNotifications, {});
}

void PushNotiData::Add(PushNotificationType type, int index, engine::DateTime timer, std::string param,
                       std::string content) {
    PushNotification n;
    n.Index = index;
    n.FireTime = timer;
    n.Param = std::move(param);
    n.Type = type;
    n.Content = std::move(content);
    ScheduledNotifications[type].push_back(std::move(n));
    Save(false);
}

// Collects the indexes in use, then counts up to the first gap: with 0, 1 and 3 taken it returns
// 2. Nothing is reserved, so two calls without an Add between them return the same number.
int PushNotiData::GetAvailableIndex(PushNotificationType type) const {
    auto list = ScheduledNotifications.find(type);
    if (list == ScheduledNotifications.end()) return 0;
    std::set<int> used;
    for (const PushNotification& n : list->second) used.insert(n.Index);
    int index = 0;
    while (used.count(index)) ++index;
    return index;
}

void PushNotiData::Refresh() {
    const engine::DateTime now = engine::Clock::Current()->Now();
    // A record due exactly at now stays, as the comparison is strict. A kind whose list becomes
    // empty keeps its map entry, which is why GetNotification also tests for an empty list.
    for (auto& [type, list] : ScheduledNotifications)
        std::erase_if(list, [&](const PushNotification& n) { return n.FireTime < now; });
    Save(false);
}

PushNotification* PushNotiData::GetNotification(PushNotificationType type) {
    auto list = ScheduledNotifications.find(type);
    if (list == ScheduledNotifications.end() || list->second.empty()) return nullptr;
    return &list->second.front();
}

PushNotification* PushNotiData::GetNotificationById(PushNotificationType type, int id) {
    auto list = ScheduledNotifications.find(type);
    if (list == ScheduledNotifications.end()) return nullptr;
    for (PushNotification& n : list->second)
        if (n.Index == id) return &n;
    return nullptr;
}

PushNotification* PushNotiData::GetNotificationByParam(PushNotificationType type, const std::string& param) {
    auto list = ScheduledNotifications.find(type);
    if (list == ScheduledNotifications.end()) return nullptr;
    for (PushNotification& n : list->second)
        if (n.Param == param) return &n;
    return nullptr;
}

PushNotification* PushNotiData::GetNotificationByParam(PushNotificationType type, const std::string& param,
                                                       engine::DateTime end) {
    auto list = ScheduledNotifications.find(type);
    if (list == ScheduledNotifications.end()) return nullptr;
    // The window includes both ends: for an end of 12:00:10, fire times from 12:00:09 to 12:00:11
    // match.
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    for (PushNotification& n : list->second)
        if (n.Param == param && n.FireTime >= end - second && n.FireTime <= end + second) return &n;
    return nullptr;
}

void nlohmann::adl_serializer<NotificationMap>::to_json(json& j, const NotificationMap& map) {
    // Starting from an object makes an empty map come out as {} and not as null, which from_json
    // would refuse.
    j = json::object();
    for (const auto& [type, list] : map) j[std::string(EnumName(type))] = list;
}

void nlohmann::adl_serializer<NotificationMap>::from_json(const json& j, NotificationMap& map) {
    if (!j.is_object())
        throw json::type_error::create(302, "the scheduled notifications must be an object", &j);
    // Filled aside and moved in last, so a damaged record that throws leaves the caller's map as
    // it was.
    NotificationMap read;
    for (const auto& [name, list] : j.items()) {
        PushNotificationType type{};
        if (!EnumTryParse(name, type)) {
            engine::LogWarning("[PushNotiData] the stored notification kind \"" + name +
                               "\" is unknown; skipped");
            continue;
        }
        read[type] = list.get<std::vector<PushNotification>>();
    }
    map = std::move(read);
}
