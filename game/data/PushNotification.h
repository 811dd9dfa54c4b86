#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/data/PushNotificationType.h"

// One scheduled operating-system notification that has not fired yet.
class PushNotification {
  public:
    int Index = 0;              // identifier within its kind, from 0
    engine::DateTime FireTime;  // local
    std::string Param;          // the caller's parameter (a slot, a mission)
    PushNotificationType Type = PushNotificationType::NONE;
    std::string Content;  // the text shown

    // The kind's member name, "_" and the index (Mission_2).
    std::string GetIdentifierString() const;

    friend bool operator==(const PushNotification&, const PushNotification&) = default;
};

// {"Index", "FireTime": <JSON date-time>, "Param", "Type": <number>, "Content"}.
void to_json(nlohmann::json& j, const PushNotification& n);
void from_json(const nlohmann::json& j, PushNotification& n);
