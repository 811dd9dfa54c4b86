#pragma once

#include "game/config/enums/EnumTraits.h"

// Novices are COMMON.
// clang-format off
#define MS_ENUM_RARITY(X)                                          \
    X(NONE, -1) X(COMMON, 0) X(RARE, 1) X(EPIC, 2) X(LEGENDARY, 3)
// clang-format on
MS_DEFINE_ENUM(RARITY, MS_ENUM_RARITY)
