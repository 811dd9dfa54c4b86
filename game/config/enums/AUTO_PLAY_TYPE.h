#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_AUTO_PLAY_TYPE(X)                                   \
    X(NONE, 0) X(ADS, 1) X(TICKET, 2) X(IAP, 3) X(IAP_PERMANENT, 4)
// clang-format on
MS_DEFINE_ENUM(AUTO_PLAY_TYPE, MS_ENUM_AUTO_PLAY_TYPE)
