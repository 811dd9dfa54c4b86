#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_COMMANDER(X)                               \
    X(NONE, -1) X(Zero, 0) X(One, 1) X(Two, 2) X(TOTAL, 3)
// clang-format on
MS_DEFINE_ENUM(COMMANDER, MS_ENUM_COMMANDER)
