#pragma once

#include "game/config/enums/EnumTraits.h"

// What a wave enemy does at the end of its entry path: stay at its home
// slot, or die there.
// clang-format off
#define MS_ENUM_EnemyMove(X) X(GO_HOUSE, 0) X(AUTO_DIE, 1)
// clang-format on
MS_DEFINE_ENUM(EnemyMove, MS_ENUM_EnemyMove)
