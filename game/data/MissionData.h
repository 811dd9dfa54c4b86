#pragma once

#include <vector>

#include "game/data/BaseUserData.h"
#include "game/data/MissionActive.h"

// The mission board: its slots, whether it was ever built, and the
// time-reducing ads left today. Keys "MissionData_listDataMission" (JSON),
// "MissionData_isFirstPlay", "MissionData_countWatchAds".
class MissionData : public BaseUserData {
  public:
    static constexpr int kBoardSlots = 5;
    static constexpr int kWatchAdsPerDay = 20;

    std::vector<MissionActive> listDataMission;
    bool isFirstPlay = true;  // the board has never been built
    int countWatchAds = kWatchAdsPerDay;

    MissionData();

    // The day's renewal: running missions stay; locked idle ones stay and
    // keep their slots; the other idle ones go, and the free slots of the
    // five get new missions from the random reward list (none when a board
    // that was not empty has no free slot). The ads are refilled; saves
    // with upload.
    void RenewBoard();

  protected:
    void Fields(SavedFields& f) override;
};
