#pragma once

#include "game/config/enums/EnumTraits.h"

// The names are also the language columns of the text table. NONE comes after TOTAL.
// clang-format off
#define MS_ENUM_LANGUAGE(X)                                              \
    X(English, 0) X(Vietnamese, 1) X(Japanese, 2) X(TOTAL, 3) X(NONE, 4)
// clang-format on
MS_DEFINE_ENUM(LANGUAGE, MS_ENUM_LANGUAGE)
