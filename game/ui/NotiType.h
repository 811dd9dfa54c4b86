#pragma once

#include "game/config/enums/EnumTraits.h"

// A badge state; Claimable outranks the others in the main-menu roll-up.
// clang-format off
#define MS_ENUM_NotiType(X) X(NONE, 0) X(Upgradeable, 1) X(Processing, 2) X(Claimable, 3)
// clang-format on
MS_DEFINE_ENUM(NotiType, MS_ENUM_NotiType)
