#pragma once

#include "game/config/enums/EnumTraits.h"

// The stat an equipment option raises.
// clang-format off
#define MS_ENUM_ItemOpt(X)                                                                   \
    X(DMG, 0) X(AMOR, 1) X(HP, 2) X(CRIT_RATE, 3) X(CRIT_DMG, 4) X(AMOR_PEN, 5)              \
    X(EXTRA_DMG_PERCENT, 6) X(REDUCE_RECEIVED_DMG_PERCENT, 7) X(REDUCE_RUSH_COOLDOWN, 8)     \
    X(OFFILINE_SPEEDUP, 9) X(BONUS_GOLD_STAGE, 10) X(BONUS_RETURN, 11)                       \
    X(OFFILINE_REWARD_EFF_UP, 12) X(BONUS_STAGE_RUSH, 13)
// clang-format on
MS_DEFINE_ENUM(ItemOpt, MS_ENUM_ItemOpt)
