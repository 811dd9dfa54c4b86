#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_SHOP_TAB(X)                                                                   \
    X(NONE, 0) X(DIAMOND_PACK, 1) X(POWER_UP_RESOURCE, 2) X(HERO_PACK, 3) X(SUBSCRIPTION, 4)  \
    X(NOVICE_TRADE, 5) X(EXPERT_TRADE, 6) X(UNION_TRADE, 7) X(BP_TRADE, 8) X(BLACK_MARKET, 9) \
    X(DAILY_PACK, 10) X(WEEKLY_PACK, 11) X(MONTHLY_PACK, 12) X(NEWBIE_TRADE, 13)              \
    X(DAILY_BONUS_PACK, 14) X(POWERUP_PACK, 15) X(NEWBIE_PACK, 16) X(SALE_PACK, 17)           \
    X(TOKEN_TRADE, 18)
// clang-format on
MS_DEFINE_ENUM(SHOP_TAB, MS_ENUM_SHOP_TAB)
