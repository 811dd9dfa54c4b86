#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_HERO_BOX_TYPE(X)                                                         \
    X(NONE, 0) X(RARE, 1) X(EPIC, 2) X(LEGENDARY, 3) X(RARE_LEGEND, 4) X(EPIC_LEGEND, 5)
// clang-format on
MS_DEFINE_ENUM(HERO_BOX_TYPE, MS_ENUM_HERO_BOX_TYPE)
