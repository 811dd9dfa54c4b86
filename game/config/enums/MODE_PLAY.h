#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_MODE_PLAY(X)                                 \
    X(NORMAL_MODE, 0) X(TRAINING_MODE, 1) X(ELEMENT_MODE, 2)
// clang-format on
MS_DEFINE_ENUM(MODE_PLAY, MS_ENUM_MODE_PLAY)
