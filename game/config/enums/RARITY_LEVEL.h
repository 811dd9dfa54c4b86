#pragma once

#include "game/config/enums/EnumTraits.h"

// The row of base stats.
// clang-format off
#define MS_ENUM_RARITY_LEVEL(X)                                                                \
    X(NONE, 0)                                                                                 \
    X(NOVICE1, 1) X(NOVICE2) X(NOVICE3) X(NOVICE4) X(NOVICE5) X(NOVICE6) X(NOVICE7) X(NOVICE8) \
    X(NOVICE9) X(NOVICE10) X(NOVICE11)                                                         \
    X(RARE, 12) X(EPIC, 13) X(LEGENDARY, 14)
// clang-format on
MS_DEFINE_ENUM(RARITY_LEVEL, MS_ENUM_RARITY_LEVEL)
