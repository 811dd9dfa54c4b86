#pragma once

#include "game/config/enums/EnumTraits.h"

// DAYLY is the saved spelling.
// clang-format off
#define MS_ENUM_SHOP_LIMITED(X)            \
    X(DAYLY, 0) X(WEEKLY, 1) X(MONTHLY, 2)
// clang-format on
MS_DEFINE_ENUM(SHOP_LIMITED, MS_ENUM_SHOP_LIMITED)
