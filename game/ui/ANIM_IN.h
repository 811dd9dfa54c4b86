#pragma once

#include "game/config/enums/EnumTraits.h"

// A panel's entrance.
// clang-format off
#define MS_ENUM_ANIM_IN(X) \
    X(NONE, 0) X(FROM_TOP) X(FROM_LEFT) X(FROM_RIGHT) X(FROM_BOT) X(FADE_ALPHA) X(FROM_SCALE)
// clang-format on
MS_DEFINE_ENUM(ANIM_IN, MS_ENUM_ANIM_IN)
