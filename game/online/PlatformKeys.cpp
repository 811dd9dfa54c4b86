/*
 * Gives out service keys fixed at compile time; the #ifndef defaults let builds without them
 * compile.
 */
#include "game/online/PlatformKeys.h"

#ifndef MS_ADS_APP_KEY
#define MS_ADS_APP_KEY ""
#endif
#ifndef MS_ATTRIBUTION_DEV_KEY
#define MS_ATTRIBUTION_DEV_KEY ""
#endif

std::string PlatformKeys::AdsAppKey() {
    return MS_ADS_APP_KEY;
}

std::string PlatformKeys::AttributionDevKey() {
    return MS_ATTRIBUTION_DEV_KEY;
}
