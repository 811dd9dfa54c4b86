/*
 * The default binding of a shot pattern: it keeps the unit and ignores the muzzle index.
 */
#include "game/battle/SalvixBaseShot.h"

void SalvixBaseShot::Init(IObject* unit, int) {
    character = unit;
}
