#pragma once

#include "game/config/enums/EnumTraits.h"

// The id of every screen, popup and bar. The members come with the panel manager.
// clang-format off
#define MS_ENUM_UI_PANEL(X) \
    X(NONE, 0)
// clang-format on
MS_DEFINE_ENUM(UI_PANEL, MS_ENUM_UI_PANEL)
