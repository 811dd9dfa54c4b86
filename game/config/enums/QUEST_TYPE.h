#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_QUEST_TYPE(X)                                              \
    X(NONE, 0) X(Daily, 1) X(Weekly, 2) X(ChainQuest, 3) X(Achievement, 4)
// clang-format on
MS_DEFINE_ENUM(QUEST_TYPE, MS_ENUM_QUEST_TYPE)
