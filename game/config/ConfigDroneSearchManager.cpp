/*
 * Reads the drone search table and finds a drone's row by kind or by position. ReadDrone checks
 * each row on its own while loading; Validate then looks across the rows for repeated and missing
 * kinds. The lookups return pointers into listDroneSearch, so these hold only as long as that
 * vector is not changed.
 */
#include "game/config/ConfigDroneSearchManager.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/enums/EnumTraits.h"

namespace {

// Authored sums are decimals written by hand; allow for float rounding.
constexpr float kSumTolerance = 0.01f;

// Reads all fields before checking them, because several checks compare one array with another. A
// faulty row is still returned, with its faults reported on the row.
DroneSearch ReadDrone(ConfigObject& row) {
    DroneSearch d;
    row.Field("CodeName", d.CodeName);
    row.Field("Name", d.Name);
    row.Field("TimeSearch", d.TimeSearch);
    row.Field("CountSearch", d.CountSearch);
    d.RewardType = row.GetRewardCodes("RewardType");
    row.Field("RewardCount", d.RewardCount);
    row.Field("PercentView", d.PercentView);
    row.Field("PercentCalculate", d.PercentCalculate);

    if (d.CodeName == DRONE::NONE) row.Error("CodeName", "NONE is not a drone");
    CheckPositive(row, "TimeSearch", d.TimeSearch);
    CheckPositive(row, "CountSearch", d.CountSearch);
    row.RequireNotEmpty("RewardType", d.RewardType.size());
    CheckRewardArrays(row, "RewardType", d.RewardType.size(), "RewardCount", d.RewardCount);
    CheckSameLength(row, "PercentView", d.PercentView.size(), "RewardType", d.RewardType.size());
    CheckAllNonNegative(row, "PercentView", d.PercentView);
    // The sums are compared only when both arrays have the same length, since the loop indexes
    // PercentCalculate by the positions of PercentView.
    if (CheckSameLength(row, "PercentCalculate", d.PercentCalculate.size(), "PercentView",
                        d.PercentView.size())) {
        // PercentView 50, 30 and 20 calls for PercentCalculate 50, 80 and 100. An authored 80.005
        // is within the tolerance, while 80.5 is reported.
        std::vector<float> sums = RunningSums(d.PercentView);
        for (std::size_t i = 0; i < sums.size(); ++i)
            if (std::fabs(sums[i] - d.PercentCalculate[i]) > kSumTolerance)
                row.Error(fmt::format("PercentCalculate[{}]", i),
                          fmt::format("must be the running sum of PercentView ({}), got {}", sums[i],
                                      d.PercentCalculate[i]));
        if (!sums.empty() && sums.back() <= 0.0f)
            row.Error("PercentView", "the chances must add up to more than 0");
    }
    return d;
}

}  // namespace

std::unique_ptr<ConfigDroneSearchManager> ConfigDroneSearchManager::Load(ConfigObject& root) {
    auto cfg = std::make_unique<ConfigDroneSearchManager>();
    cfg->listDroneSearch = root.GetRows("listDroneSearch", ReadDrone);
    return cfg;
}

void ConfigDroneSearchManager::Validate(ConfigReader& reader) const {
    // Collects the kinds seen so far. A repeated kind is only a warning, because GetDroneByCode
    // still has a definite answer, but a kind without a row is an error.
    std::set<DRONE> kinds;
    for (std::size_t i = 0; i < listDroneSearch.size(); ++i)
        if (!kinds.insert(listDroneSearch[i].CodeName).second)
            reader.Warning(
                ConfigReader::RowName("", "listDroneSearch", i), "CodeName",
                fmt::format("a second row for {}; the first one is used", listDroneSearch[i].CodeName));
    // A player can hold every drone kind, and the drone screen needs its row.
    for (DRONE d : EnumValues<DRONE>())
        if (d != DRONE::NONE && !kinds.count(d))
            reader.Error("", "listDroneSearch", fmt::format("no row for {}", d));
}

const DroneSearch* ConfigDroneSearchManager::GetDroneByCode(DRONE code) const {
    return FindFirstRow(listDroneSearch, [code](const DroneSearch& d) { return d.CodeName == code; });
}

// The index is the row's place in the table, so reordering the rows changes what an id means. The
// sign is tested before the cast, which would turn a negative id into a huge index.
const DroneSearch* ConfigDroneSearchManager::GetDroneByID(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= listDroneSearch.size()) return nullptr;
    return &listDroneSearch[static_cast<std::size_t>(id)];
}
