#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/DRONE.h"
#include "game/data/DroneRewardData.h"

class SavedFields;

// One busy drone-search slot. Keys "DroneSearchData_<slot>_CodeName",
// "_countOpen", "_countMax", "_timeOpen", "_timeTotal", "_dataReward"; a
// slot whose CodeName is NONE is empty and is not loaded.
class DroneData {
  public:
    int slot = 0;                  // from 0
    DRONE CodeName = DRONE::NONE;  // the drone searching
    int countOpen = 0;             // reward boxes opened so far
    int countMax = 0;              // reward boxes of this search
    engine::DateTime timeOpen;     // start of the search (local)
    int timeTotal = 0;             // length of the search in seconds
    std::vector<DroneRewardData> dataReward;

    DroneData() = default;

    // "<slot>_CodeName" .. "<slot>_dataReward", in the saved order.
    void Fields(SavedFields& f);

    friend bool operator==(const DroneData&, const DroneData&) = default;
};
