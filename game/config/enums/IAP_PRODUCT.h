#pragma once

#include "game/config/enums/EnumTraits.h"

// Store products: the store id is the shop's product prefix plus the member name.
// There is no newbiepack2.
// clang-format off
#define MS_ENUM_IAP_PRODUCT(X)                                                             \
    X(NONE, 0)                                                                             \
    X(diamondpack1, 1) X(diamondpack2) X(diamondpack3) X(diamondpack4) X(diamondpack5)     \
    X(diamondpack6)                                                                        \
    X(monthlysubpack, 7) X(permanentsubpack, 8) X(premiumsubpack, 9) X(dailybonuspack, 10) \
    X(newbiepack1, 11) X(newbiepack3, 12) X(newbiepack4, 13) X(newbiepack5, 14)            \
    X(newbiepack6, 15) X(newbiepack7, 16) X(battlepass, 17)
// clang-format on
MS_DEFINE_ENUM(IAP_PRODUCT, MS_ENUM_IAP_PRODUCT)
