#pragma once

#include "game/config/enums/EnumTraits.h"

// Why a feature asks for an ad; callers pass the member name, which becomes
// the ad's placement and the "Reason" of its analytics events.
// clang-format off
#define MS_ENUM_VideoReason(X)                                                              \
    X(MISSION_REDUCE_TIME, 0) X(DRONE_REDUCE_TIME, 1) X(FREEBIE, 2) X(PRODUCTION_BOOST, 3) \
    X(AUTO_PLAY, 4) X(DIAMONS_ADS, 5) X(REFRESH_ELEMENT_MODE, 6) X(REFRESH_BLACK_MARKET, 7) \
    X(REFRESH_RECRUITMENT, 8)
// clang-format on
MS_DEFINE_ENUM(VideoReason, MS_ENUM_VideoReason)
