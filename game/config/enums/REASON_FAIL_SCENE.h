#pragma once

#include "game/config/enums/EnumTraits.h"

// Why the last campaign stage was lost; NONE while a stage is built.
// clang-format off
#define MS_ENUM_REASON_FAIL_SCENE(X)            \
    X(NONE, -1) X(TIME_OUT, 0) X(PLAYER_DIE, 1)
// clang-format on
MS_DEFINE_ENUM(REASON_FAIL_SCENE, MS_ENUM_REASON_FAIL_SCENE)
