#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_BUFF(X)                                                                     \
    X(NONE, 0) X(AUTO_PRODUCT, 1) X(AUTO_MERGE, 2) X(AUTO_CLAIM_SUPPLY, 3)                  \
    X(INCREASE_PRODUCT_TIER_1, 4) X(INCREASE_PRODUCT_TIER_1_PREMIUM, 5) X(OFFLINE_BONUS, 6) \
    X(INCREASE_BATTLE_SLOT, 7) X(PREMIUM_DAILY_REWARD, 8) X(PREMIUM_RETURN_REWARD, 9)       \
    X(TOTAL, 10)
// clang-format on
MS_DEFINE_ENUM(BUFF, MS_ENUM_BUFF)
