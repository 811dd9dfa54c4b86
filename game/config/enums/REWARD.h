#pragma once

#include "game/config/enums/EnumTraits.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RESOURCE.h"

// The number space of gift-code rewards: RESOURCE members at their own values,
// then HERO members at their HERO value + 48.
// clang-format off
#define MS_ENUM_REWARD(X)     \
    X(NONE, 0)                \
    MS_ENUM_RESOURCE_ITEMS(X) \
    MS_ENUM_HERO_UNITS(X)     \
    X(TOTAL)
// clang-format on
MS_DEFINE_ENUM(REWARD, MS_ENUM_REWARD)
