/*
 * Passes the drone slots between memory and the store, with one Fields routine serving both
 * loading and saving. A load turns the unlocked count into the slot numbers whose records are
 * read. A save writes the listed drones, then blanks the slots that were stored before but have
 * since left the list; storedSlots_ carries that memory from one pass to the next.
 */
#include "game/data/DroneSearchData.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

namespace {

// What a dropped slot leaves in the store: an empty slot.
struct EmptiedSlot {
    int slot = 0;
    DRONE CodeName = DRONE::NONE;
    void Fields(SavedFields& f) { f.Field("CodeName", CodeName, DRONE::NONE); }
};

// Far above any number of slots the drone screen unlocks; a damaged count
// must not make the load walk millions of keys.
constexpr int kMaxSlots = 100;

// A count of 3 gives 0, 1, 2; zero or a negative count gives an empty list.
std::vector<int> SlotsBelow(int count) {
    if (count > kMaxSlots) {
        engine::LogWarning("[DroneSearchData] " + std::to_string(count) +
                           " unlocked slots stored; only the first " + std::to_string(kMaxSlots) +
                           " are loaded");
        count = kMaxSlots;
    }
    std::vector<int> ids;
    for (int s = 0; s < count; ++s) ids.push_back(s);
    return ids;
}

}  // namespace

DroneSearchData::DroneSearchData()
    : BaseUserData(DATA_KEY::DRONESEARCH_DATA, ::TypeName<DroneSearchData>()) {}

void DroneSearchData::Fields(SavedFields& f) {
    // Must come before the records: a load builds their slot list from this value.
    f.Field("countUnlockSlot", countUnlockSlot, 1);
    f.Field("countWatchAds", countWatchAds, kWatchAdsPerDay);
    f.Records(listDroneActive, &DroneData::slot,
              f.Loading() ? SlotsBelow(countUnlockSlot) : std::vector<int>{},
              RecordRule<DroneData>::When("CodeName",
                                          [](const DroneData& d) { return d.CodeName != DRONE::NONE; }));
    if (!f.Loading()) {
        std::vector<EmptiedSlot> emptied;
        // With storedSlots_ {0, 2} and only slot 0 still listed, slot 2 is written as empty.
        for (int s : storedSlots_)
            if (!GetDrone(s)) emptied.push_back({s});
        f.Records(emptied, &EmptiedSlot::slot, std::vector<int>{});
    }
    storedSlots_.clear();
    for (const DroneData& d : listDroneActive) storedSlots_.push_back(d.slot);
}

DroneData* DroneSearchData::GetDrone(int slot) {
    // Searching from the back lets the later of two records for one slot win. The pointer goes
    // into the vector, so adding or erasing drones can invalidate it.
    for (auto it = listDroneActive.rbegin(); it != listDroneActive.rend(); ++it)
        if (it->slot == slot) return &*it;
    return nullptr;
}
