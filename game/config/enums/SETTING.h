#pragma once

#include "game/config/enums/EnumTraits.h"

// Local settings.
// clang-format off
#define MS_ENUM_SETTING(X)                                                       \
    X(BGM, 0) X(SFX, 1) X(AFK, 2) X(GRAPHIC, 3) X(NOTIFY, 4) X(NOVICE_BULLET, 5) \
    X(LANGUAGE, 6) X(ALL, 7)
// clang-format on
MS_DEFINE_ENUM(SETTING, MS_ENUM_SETTING)
