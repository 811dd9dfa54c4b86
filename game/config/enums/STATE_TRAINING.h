#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_STATE_TRAINING(X)                                             \
    X(CHOOSE_LEVEL, 0) X(BEGIN_BATTLE, 1) X(START_BATTLE, 2) X(END_BATTLE, 3)
// clang-format on
MS_DEFINE_ENUM(STATE_TRAINING, MS_ENUM_STATE_TRAINING)
