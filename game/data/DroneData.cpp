/*
 * Binds one drone slot's members to saved names and defaults; timeOpen's default is a function, so
 * the clock is read only when it is called.
 */
#include "game/data/DroneData.h"

#include "engine/platform/Clock.h"
#include "game/data/SavedFields.h"

void DroneData::Fields(SavedFields& f) {
    f.Field("CodeName", CodeName, DRONE::NONE);
    f.Field("countOpen", countOpen, 0);
    f.Field("countMax", countMax, 0);
    f.Field("timeOpen", timeOpen, [] { return engine::Clock::Current()->Now(); });
    f.Field("timeTotal", timeTotal, 0);
    f.Field("dataReward", dataReward, {});
}
