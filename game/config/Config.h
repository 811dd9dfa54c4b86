#pragma once

#include <cstdint>

// Build values. The game reads only the version code, sent as the
// application version at login.
class Config {
  public:
    static constexpr std::int32_t versionCode = 431;
};
