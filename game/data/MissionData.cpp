/*
 * Loads, saves and renews the mission board. A renewal first clears the idle unlocked missions,
 * then draws new ones from the mission configuration, and last refills the ads and saves. Without
 * a configuration the clearing, the refill and the save still happen, but nothing new is added.
 */
#include "game/data/MissionData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "game/config/ConfigManager.h"
#include "game/config/ConfigMissionManager.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

namespace {

// The reward list of refreshes and new days.
constexpr int kRandomRewardList = 3;

// The result belongs to the configuration manager. It is null when there is no manager or when the
// manager has no mission part, so callers must check it.
const ConfigMissionManager* Missions() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->configMissonManager.get() : nullptr;
}

}  // namespace

MissionData::MissionData() : BaseUserData(DATA_KEY::MISSION_DATA, ::TypeName<MissionData>()) {}

void MissionData::Fields(SavedFields& f) {
    f.Field("listDataMission", listDataMission, {});
    f.Field("isFirstPlay", isFirstPlay, true);
    f.Field("countWatchAds", countWatchAds, kWatchAdsPerDay);
}

void MissionData::RenewBoard() {
    const bool wasEmpty = listDataMission.empty();
    int free = kBoardSlots;
    // Walks from the back, so an erase does not shift the entries still to be visited. Only locked
    // idle missions lower free: one running, two locked and one other idle mission leave it at 3.
    for (std::size_t i = listDataMission.size(); i-- > 0;) {
        const MissionActive& m = listDataMission[i];
        if (m.isRunning) continue;
        if (m.isLock)
            --free;
        else
            listDataMission.erase(listDataMission.begin() + static_cast<std::ptrdiff_t>(i));
    }

    if (wasEmpty || free > 0) {
        const ConfigMissionManager* cfg = Missions();
        if (!cfg) engine::LogWarning("[MissionData] no mission configuration; no new missions");
        for (int added = 0; cfg && added < free; ++added) {
            const MissionRewardConfig* row = cfg->GetMissionReward(kRandomRewardList);
            if (!row) {
                engine::LogWarning("[MissionData] the random mission list is empty; no new missions");
                break;
            }
            // Slot starts at 0. With 0 and 2 held, three new missions take 1, 3 and 4, because
            // each is pushed before the next one searches.
            MissionActive mission;
            // The lowest slot number no mission holds.
            while (std::any_of(listDataMission.begin(), listDataMission.end(),
                               [&](const MissionActive& m) { return m.Slot == mission.Slot; }))
                ++mission.Slot;
            mission.missionRewardConfig = *row;
            if (std::optional<MissionRequire> require = cfg->GetMissionRequire(row->Star))
                mission.missionRequire = *require;
            else
                engine::LogWarning("[MissionData] no requirement for missions of star " +
                                   std::to_string(row->Star) + "; the mission asks for nothing");
            listDataMission.push_back(std::move(mission));
        }
    }
    countWatchAds = kWatchAdsPerDay;
    Save(true);
}
