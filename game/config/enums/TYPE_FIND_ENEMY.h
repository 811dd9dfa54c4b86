#pragma once

#include "game/config/enums/EnumTraits.h"

// How a player unit's shot pattern picks the enemy it aims at.
// clang-format off
#define MS_ENUM_TYPE_FIND_ENEMY(X) X(FIRST_WAVE, 0) X(NEAREST, 1) X(MIN_HP, 2) X(RANDOM, 3)
// clang-format on
MS_DEFINE_ENUM(TYPE_FIND_ENEMY, MS_ENUM_TYPE_FIND_ENEMY)
