#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_STATUS_ALPHABET(X)        \
    X(LOCK, 0) X(UNLOCK, 1) X(CLAIMED, 2)
// clang-format on
MS_DEFINE_ENUM(STATUS_ALPHABET, MS_ENUM_STATUS_ALPHABET)
