#pragma once

#include <vector>

#include "game/data/BaseUserData.h"
#include "game/data/DroneData.h"

// The drone-search slots: how many are unlocked, the busy ones, and the
// time-reducing ads left today. Keys "DroneSearchData_countUnlockSlot",
// "DroneSearchData_countWatchAds" and per busy slot
// "DroneSearchData_<slot>_<field>"; only the unlocked slots are loaded.
class DroneSearchData : public BaseUserData {
  public:
    static constexpr int kWatchAdsPerDay = 20;

    int countUnlockSlot = 1;
    int countWatchAds = kWatchAdsPerDay;
    std::vector<DroneData> listDroneActive;  // the busy slots

    DroneSearchData();

    // The last record of the slot; null when the slot is not busy.
    DroneData* GetDrone(int slot);

  protected:
    void Fields(SavedFields& f) override;

  private:
    // The slots last loaded or saved: a slot dropped from the list since
    // gets CodeName NONE stored, so it does not come back at the next load.
    std::vector<int> storedSlots_;
};
