#pragma once

#include "game/config/enums/EnumTraits.h"

// What one tweener step animates.
// clang-format off
#define MS_ENUM_ANIM(X) \
    X(NONE, 0) X(MOVE_LEFT) X(MOVE_RIGHT) X(MOVE_UP) X(MOVE_DOWN) X(SCALE) X(FADE)
// clang-format on
MS_DEFINE_ENUM(ANIM, MS_ENUM_ANIM)
