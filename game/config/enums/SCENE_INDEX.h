#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_SCENE_INDEX(X)                           \
    X(SPLASH, 0) X(MAIN, 1) X(TRAINING, 2) X(ELEMENT, 3) X(PREVIEW, 4)
// clang-format on
MS_DEFINE_ENUM(SCENE_INDEX, MS_ENUM_SCENE_INDEX)
