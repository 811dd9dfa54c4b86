#pragma once

#include "game/config/enums/EnumTraits.h"

// NONE and NORMAL share 0 (novices are NORMAL); both parse, and 0 prints as "NONE".
// clang-format off
#define MS_ENUM_ELEMENT(X)                                                              \
    X(NONE, 0) X(NORMAL, 0) X(THUNDER, 1) X(WOOD, 2) X(FIRE, 3) X(WATER, 4) X(TOTAL, 5)
// clang-format on
MS_DEFINE_ENUM(ELEMENT, MS_ENUM_ELEMENT)
