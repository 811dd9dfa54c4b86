/*
 * Passes four members of a slot to the saved fields, leaving out Slot.
 */
#include "game/data/Hire.h"

#include "game/data/SavedFields.h"

void Hire::Fields(SavedFields& f) {
    f.Field("codeName", codeName, HERO::NONE);
    f.Field("countLeft", countLeft, 0);
    f.Field("countAll", countAll, 0);
    f.Field("expMax", expMax, 0);
}
