#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/config/enums/DRONE.h"

class ConfigObject;
class ConfigReader;

// What one drone kind finds: CountSearch rewards drawn at the start of a
// search, one claimable every TimeSearch seconds. The four arrays run in
// parallel; PercentCalculate holds the running sums of PercentView.
struct DroneSearch {
    DRONE CodeName = DRONE::NONE;
    std::string Name;
    int TimeSearch = 0;
    int CountSearch = 0;
    std::vector<std::string> RewardType;
    std::vector<std::int64_t> RewardCount;
    std::vector<float> PercentView;
    std::vector<float> PercentCalculate;
};

class ConfigDroneSearchManager {
  public:
    std::vector<DroneSearch> listDroneSearch;

    static std::unique_ptr<ConfigDroneSearchManager> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // First row of that kind, or null.
    const DroneSearch* GetDroneByCode(DRONE code) const;
    // The row at that index; null outside the list.
    const DroneSearch* GetDroneByID(int id) const;
};
