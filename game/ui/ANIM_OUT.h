#pragma once

#include "game/config/enums/EnumTraits.h"

// A panel's exit.
// clang-format off
#define MS_ENUM_ANIM_OUT(X) \
    X(NONE, 0) X(TO_TOP) X(TO_LEFT) X(TO_RIGHT) X(TO_BOT) X(FADE_ALPHA) X(TO_SCALE)
// clang-format on
MS_DEFINE_ENUM(ANIM_OUT, MS_ENUM_ANIM_OUT)
