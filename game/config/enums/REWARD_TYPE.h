#pragma once

#include "game/config/enums/EnumTraits.h"

// The kind of a reward code name. DRONE is never produced.
// clang-format off
#define MS_ENUM_REWARD_TYPE(X)                                  \
    X(NONE, 0) X(RESOURCE, 1) X(HERO, 2) X(DRONE, 3) X(BUFF, 4)
// clang-format on
MS_DEFINE_ENUM(REWARD_TYPE, MS_ENUM_REWARD_TYPE)
