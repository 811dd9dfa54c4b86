#pragma once

#include "game/config/enums/EnumTraits.h"

// clang-format off
#define MS_ENUM_QUEST_TEMPLATE(X)                                                        \
    X(NONE, 0) X(WeeklyDrone, 1) X(WeeklyMission57, 2) X(WeeklyDroneByLevel, 3)          \
    X(WeeklyReturn, 4) X(WeeklyCombine, 5) X(WeeklyCollectEpic, 6) X(WeeklyMission46, 7) \
    X(WeeklyCollectLegend, 8) X(NewbieQuest, 9) X(TOTAL, 10)
// clang-format on
MS_DEFINE_ENUM(QUEST_TEMPLATE, MS_ENUM_QUEST_TEMPLATE)
