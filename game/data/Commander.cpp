/*
 * Reads or writes one commander's saved fields in a fixed order; after loading, a share list of
 * five entries grows to eight with zeros, and a longer one is kept.
 */
#include "game/data/Commander.h"

#include "engine/platform/Log.h"
#include "game/data/SavedFields.h"

void Commander::Fields(SavedFields& f) {
    f.Field("Level", Level, 0);
    f.Field("CurrentExp", CurrentExp, 0);
    f.Field("BonusPercents", BonusPercents, [] { return std::vector<int>(kStats, 0); });
    // The stat computation indexes all eight stats.
    if (f.Loading() && BonusPercents.size() < kStats) {
        engine::LogWarning("[CommanderData] " + f.KeyOf("BonusPercents") + " holds " +
                           std::to_string(BonusPercents.size()) + " shares; padded with 0");
        BonusPercents.resize(kStats, 0);
    }
}
