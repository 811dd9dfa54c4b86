#pragma once

#include "game/config/enums/HERO.h"

class SavedFields;

// One slot of the weekly hire board. Keys "HireHeroData_<slot>_codeName",
// "_countLeft", "_countAll", "_expMax".
class Hire {
  public:
    static constexpr int kSlots = 8;  // slots 0 to 7

    int Slot = 0;
    HERO codeName = HERO::NONE;  // the hero offered
    int countLeft = 0;           // hires left this week
    int countAll = 0;            // hires per week
    int expMax = 0;              // points one hire needs

    // "<slot>_codeName", "_countLeft", "_countAll", "_expMax", in the saved order.
    void Fields(SavedFields& f);

    friend bool operator==(const Hire&, const Hire&) = default;
};
