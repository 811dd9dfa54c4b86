#pragma once

#include "game/config/enums/EnumTraits.h"

// The guide character's expression on a tutorial step.
// clang-format off
#define MS_ENUM_TutEmotion(X) \
    X(NONE, 0) X(hi, 1) X(happy, 2) X(guide, 3) X(fighting, 4) X(invite, 5) X(request, 6)
// clang-format on
MS_DEFINE_ENUM(TutEmotion, MS_ENUM_TutEmotion)
