#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/BaseUserData.h"
#include "game/data/Hire.h"

// The weekly hire board: the filled slots, the slot the points go to and
// the points collected. A slot is loaded when its "_codeName" key is
// stored. A new week is a new part (made by the hire screen), whose first
// save writes every value.
class HireHeroData : public BaseUserData {
  public:
    std::vector<Hire> listHireInfo;
    int selectedHero = 0;        // the slot collecting points; -1 none
    int scoreHire = 0;           // points collected for it
    engine::DateTime timeStart;  // start of the weekly period

    // An empty board starting now.
    HireHeroData();

    // The last record of the slot; null when the slot is empty.
    Hire* GetHire(int slot);

  protected:
    void Fields(SavedFields& f) override;
};
