/*
 * Converts one notification record to and from JSON and builds its identifier from kind name and
 * index.
 */
#include "game/data/PushNotification.h"

#include <nlohmann/json.hpp>

#include "game/data/RecordJson.h"

std::string PushNotification::GetIdentifierString() const {
    return std::string(EnumName(Type)) + "_" + std::to_string(Index);
}

void to_json(nlohmann::json& j, const PushNotification& n) {
    // The kind goes out as a number here, whereas the map around the records uses its name as key.
    j = {{"Index", n.Index},
         {"FireTime", n.FireTime},
         {"Param", n.Param},
         {"Type", EnumToInt(n.Type)},
         {"Content", n.Content}};
}

void from_json(const nlohmann::json& j, PushNotification& n) {
    record_json::RequireObject(j, "a scheduled notification");
    // Read into a temporary, so a member that throws leaves n unchanged.
    PushNotification read;
    record_json::Member(j, "Index", read.Index);
    record_json::Member(j, "FireTime", read.FireTime);
    record_json::Member(j, "Param", read.Param);
    record_json::Member(j, "Type", read.Type);
    record_json::Member(j, "Content", read.Content);
    n = std::move(read);
}
