#pragma once

#include "game/config/enums/EnumTraits.h"

// How an enemy's homing shot picks the player unit it aims at.
// clang-format off
#define MS_ENUM_TYPE_FIND_PLAYER(X) X(NEAREST, 0) X(MIN_HP, 1) X(MAX_DAMAGE, 2)
// clang-format on
MS_DEFINE_ENUM(TYPE_FIND_PLAYER, MS_ENUM_TYPE_FIND_PLAYER)
