#pragma once

#include <vector>

#include "game/config/enums/COMMANDER.h"

class SavedFields;

// One commander of the player. Keys "CommanderData_<commander>_Level",
// "_CurrentExp", "_BonusPercents".
class Commander {
  public:
    static constexpr int kStats = 8;  // STAT_TYPE ATK .. EXTRA_DMG

    COMMANDER CodeName = COMMANDER::NONE;
    int CurrentExp = 0;
    int Level = 0;  // 0 or less: not owned
    // Per STAT_TYPE, the commander's share of its extra stat, in tenths of a percent.
    std::vector<int> BonusPercents = std::vector<int>(kStats, 0);

    Commander() = default;
    Commander(COMMANDER codeName, int level) : CodeName(codeName), Level(level) {}

    // "<commander>_Level", "_CurrentExp", "_BonusPercents", in the saved order.
    // A stored share list shorter than the eight stats is padded with 0.
    void Fields(SavedFields& f);

    friend bool operator==(const Commander&, const Commander&) = default;
};
