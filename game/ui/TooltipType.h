#pragma once

#include "game/config/enums/EnumTraits.h"

// What a tooltip trigger opens.
// clang-format off
#define MS_ENUM_TooltipType(X) X(Mini, 0) X(ShortcutTooltip) X(HelpInfo)
// clang-format on
MS_DEFINE_ENUM(TooltipType, MS_ENUM_TooltipType)
