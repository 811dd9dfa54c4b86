#pragma once

#include "game/config/enums/EnumTraits.h"

// The kinds of scheduled operating-system notifications.
// clang-format off
#define MS_ENUM_PushNotificationType(X) \
    X(NONE, 0) X(Mission, 1) X(Drone, 2) X(DailyBoss, 3) X(Rush, 4) X(TOTAL, 5)
// clang-format on
MS_DEFINE_ENUM(PushNotificationType, MS_ENUM_PushNotificationType)
