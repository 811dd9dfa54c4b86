#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_CHECKIN_REWARD_STATE(X)                   \
    X(Normal, 0) X(Lock, 1) X(Claimable, 2) X(Claimed, 3)
// clang-format on
MS_DEFINE_ENUM(CHECKIN_REWARD_STATE, MS_ENUM_CHECKIN_REWARD_STATE)
