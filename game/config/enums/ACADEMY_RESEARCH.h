#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_ACADEMY_RESEARCH(X)                                                        \
    X(NONE, 0) X(ADD_MAX_NOVICE_IN_BATTLE, 1) X(ADD_MAX_BALL, 2) X(REDUCE_PRODUCT_TIME, 3) \
    X(DOUBLE_COMBINE_CHANCE, 4) X(TIER2_DISPATCH_CHANCE, 5) X(INCREASE_OFFLINE_REWARD, 6)  \
    X(INCREASE_OFFLINE_SPEED, 7) X(ADD_MAX_RUSH_TIME, 8) X(REDUCE_RUSH_COOLDOWN, 9)        \
    X(LEVEL_PER_RUSH, 10) X(ADD_LEVEL_PER_RUSH, 11) X(SKIP_LEVEL_AFTER_RETURN, 12)         \
    X(TOTAL, 13)
// clang-format on
MS_DEFINE_ENUM(ACADEMY_RESEARCH, MS_ENUM_ACADEMY_RESEARCH)
