#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_ACADEMY_TYPE(X)                                                        \
    X(NONE, 0) X(SKILL_RESEARCH, 1) X(LEADERSHIP_RESEARCH, 2) X(ADVENTURE_RESEARCH, 3)
// clang-format on
MS_DEFINE_ENUM(ACADEMY_TYPE, MS_ENUM_ACADEMY_TYPE)
