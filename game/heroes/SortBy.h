#pragma once

#include "game/config/enums/EnumTraits.h"

// The sort key of hero lists, in drop-down order.
// clang-format off
#define MS_ENUM_SortBy(X) \
    X(CpHigh, 0) X(CpLow, 1) X(RarityHigh, 2) X(RarityLow, 3) X(NameUp, 4) X(NameDown, 5) X(ENUM_COUNT, 6)
// clang-format on
MS_DEFINE_ENUM(SortBy, MS_ENUM_SortBy)
