#pragma once

#include "game/config/enums/EnumTraits.h"

// What finishing a tutorial step saves: nothing, the step as reached, or the
// whole tutorial as done.
// clang-format off
#define MS_ENUM_TutProgressType(X) \
    X(NONE, 0) X(Checkpoint, 1) X(Done, 2)
// clang-format on
MS_DEFINE_ENUM(TutProgressType, MS_ENUM_TutProgressType)
