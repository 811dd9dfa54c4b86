#pragma once

#include "game/config/enums/EnumTraits.h"

// A campaign zone; its number is the ELEMENT of the same number.
// clang-format off
#define MS_ENUM_ZONE(X)                                                    \
    X(NONE, 0) X(THUNDER, 1) X(WOOD, 2) X(FIRE, 3) X(WATER, 4) X(TOTAL, 5)
// clang-format on
MS_DEFINE_ENUM(ZONE, MS_ENUM_ZONE)
