#pragma once

#include "game/config/enums/EnumTraits.h"

// A hero's star. Super evolution group g, step s has the value 4 + 3g + s.
// clang-format off
#define MS_ENUM_EVOLVE_LEVEL(X)                                 \
    X(NONE, 0) X(STAR4, 4) X(STAR5, 5) X(STAR6, 6) X(STAR7, 7)  \
    X(SUPER_EVO1_1, 8) X(SUPER_EVO1_2, 9) X(SUPER_EVO1_3, 10)   \
    X(SUPER_EVO2_1, 11) X(SUPER_EVO2_2, 12) X(SUPER_EVO2_3, 13) \
    X(SUPER_EVO3_1, 14) X(SUPER_EVO3_2, 15) X(SUPER_EVO3_3, 16) \
    X(SUPER_EVO4_1, 17) X(SUPER_EVO4_2, 18) X(SUPER_EVO4_3, 19) \
    X(SUPER_EVO5_1, 20) X(SUPER_EVO5_2, 21) X(SUPER_EVO5_3, 22) \
    X(SUPER_EVO6_1, 23) X(SUPER_EVO6_2, 24) X(SUPER_EVO6_3, 25)
// clang-format on
MS_DEFINE_ENUM(EVOLVE_LEVEL, MS_ENUM_EVOLVE_LEVEL)
