/*
 * Converts a drone reward to and from its JSON object; reading fills a local record first, so a
 * throw leaves the target unchanged.
 */
#include "game/data/DroneRewardData.h"

#include <nlohmann/json.hpp>

#include "game/data/RecordJson.h"

void to_json(nlohmann::json& j, const DroneRewardData& data) {
    j = {{"reward", data.reward}, {"isClaimed", data.isClaimed}};
}

void from_json(const nlohmann::json& j, DroneRewardData& data) {
    record_json::RequireObject(j, "a drone reward");
    DroneRewardData read;
    record_json::Member(j, "reward", read.reward);
    record_json::Member(j, "isClaimed", read.isClaimed);
    data = std::move(read);
}
