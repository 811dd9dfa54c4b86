#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/data/Reward.h"

// One reward a drone search found, and whether it was collected.
class DroneRewardData {
  public:
    Reward reward;
    bool isClaimed = false;

    friend bool operator==(const DroneRewardData&, const DroneRewardData&) = default;
};

// {"reward": <Reward JSON>, "isClaimed": <bool>}.
void to_json(nlohmann::json& j, const DroneRewardData& data);
void from_json(const nlohmann::json& j, DroneRewardData& data);
