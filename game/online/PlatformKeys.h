#pragma once

#include <string>

// The keys of the outside services, set per build (CMake cache values
// MS_ADS_APP_KEY, MS_ATTRIBUTION_DEV_KEY; empty in a build without them).
// They are handed to the services only, never logged or shown.
class PlatformKeys {
  public:
    PlatformKeys() = delete;
    static std::string AdsAppKey();
    static std::string AttributionDevKey();
};
