#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_DRONE(X)                              \
    X(NONE, 0) X(DRONE1, 1) X(DRONE2, 2) X(DRONE3, 3)
// clang-format on
MS_DEFINE_ENUM(DRONE, MS_ENUM_DRONE)
