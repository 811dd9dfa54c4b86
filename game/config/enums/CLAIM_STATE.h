#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_CLAIM_STATE(X)                                             \
    X(UNCLAIMABLE, 0) X(CLAIMABLE, 1) X(LOCKED_CLAIMABLE, 2) X(CLAIMED, 3)
// clang-format on
MS_DEFINE_ENUM(CLAIM_STATE, MS_ENUM_CLAIM_STATE)
