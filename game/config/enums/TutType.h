#pragma once

#include "game/config/enums/EnumTraits.h"

// How a tutorial step shows: no panel (targets only), the full-screen guide,
// the small guide that blocks the rest of the screen, the arrow alone, or the
// small guide without the blocker.
// clang-format off
#define MS_ENUM_TutType(X) \
    X(NONE, 0) X(Full, 1) X(Popup, 2) X(Arrow, 3) X(PopupNoBlock, 4)
// clang-format on
MS_DEFINE_ENUM(TutType, MS_ENUM_TutType)
