#pragma once

#include "engine/platform/DateTime.h"
#include "game/config/enums/BUFF.h"

class SavedFields;

// One buff held: permanent, or running until ExpiredDate. Keys
// "BuffData_<buff>_IsPermanent", "_IsNew", "_ExpiredDate".
class Buff {
  public:
    BUFF CodeName = BUFF::NONE;
    engine::DateTime ExpiredDate;
    bool IsPermanent = false;
    bool IsNew = true;  // true for a buff made in memory; a loaded one defaults to false

    // "<buff>_IsPermanent", "_IsNew", "_ExpiredDate", in the saved order.
    void Fields(SavedFields& f);

    friend bool operator==(const Buff&, const Buff&) = default;
};
