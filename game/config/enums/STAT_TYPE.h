#pragma once

#include "game/config/enums/EnumTraits.h"

// The eight stats of a unit, in the order of the stat record's fields.
// NONE (-1) marks "no stat" (a hero without a team buff).
// clang-format off
#define MS_ENUM_STAT_TYPE(X)                                                        \
    X(NONE, -1) X(ATK, 0) X(DEF, 1) X(HP, 2) X(CRIT_RATE, 3) X(CRIT_DMG, 4)         \
    X(ARMOR_NEGATION, 5) X(DMG_REDUCE, 6) X(EXTRA_DMG, 7) X(TOTAL, 8)
// clang-format on
MS_DEFINE_ENUM(STAT_TYPE, MS_ENUM_STAT_TYPE)
