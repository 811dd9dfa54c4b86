#pragma once

#include "game/config/enums/EnumTraits.h"

// How an enemy moves around its home slot once its wave has arrived.
// clang-format off
#define MS_ENUM_MoveOnHouseRule(X)                                                         \
    X(NOTMOVE, 0) X(STAYANDJUMP, 1) X(TWOPARTX, 2) X(TWOPARTY, 3) X(RANDOM, 4) X(AROUND, 5) \
    X(MOVEX, 6) X(MOVEXY, 7)
// clang-format on
MS_DEFINE_ENUM(MoveOnHouseRule, MS_ENUM_MoveOnHouseRule)
