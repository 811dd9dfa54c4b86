#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_UPGRADE_TYPE(X)                                                            \
    X(NONE, 0) X(ATK_BASE, 1) X(DEF_BASE, 2) X(HP_BASE, 3)                                 \
    X(ATK1, 4) X(DEF1, 5) X(HP1, 6) X(CRIT_RATE1, 7) X(CRIT_DMG1, 8) X(ARMOR_NEGATION1, 9) \
    X(DMG_REDUCE1, 10) X(EXTRA_DMG1, 11)                                                   \
    X(ATK2, 12) X(DEF2, 13) X(HP2, 14) X(CRIT_RATE2, 15) X(CRIT_DMG2, 16)                  \
    X(ARMOR_NEGATION2, 17) X(DMG_REDUCE2, 18) X(EXTRA_DMG2, 19)                            \
    X(ATK_BASE2, 20) X(DEF_BASE2, 21) X(HP_BASE2, 22)
// clang-format on
MS_DEFINE_ENUM(UPGRADE_TYPE, MS_ENUM_UPGRADE_TYPE)
