#pragma once

#include "game/config/enums/EnumTraits.h"

// The hero list's element filter, in drop-down order. Its numbers differ
// from ELEMENT's (THUNDER 1, FIRE 2, WATER 3, WOOD 4 here).
// clang-format off
#define MS_ENUM_FilterType(X)                                                                  \
    X(ALL, 0) X(THUNDER, 1) X(FIRE, 2) X(WATER, 3) X(WOOD, 4) X(THUNDER_WOOD, 5) X(WOOD_FIRE, 6) \
    X(FIRE_WATER, 7) X(WATER_THUNDER, 8) X(ENUM_COUNT, 9)
// clang-format on
MS_DEFINE_ENUM(FilterType, MS_ENUM_FilterType)
