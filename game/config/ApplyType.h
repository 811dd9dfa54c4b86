#pragma once

#include "game/config/enums/EnumTraits.h"

// Who an equipment option applies to: the wearer, the heroes of its element, the whole team.
// clang-format off
#define MS_ENUM_ApplyType(X) \
    X(SINGLE, 0) X(ELEMENT, 1) X(ALL_TEAM, 2)
// clang-format on
MS_DEFINE_ENUM(ApplyType, MS_ENUM_ApplyType)
