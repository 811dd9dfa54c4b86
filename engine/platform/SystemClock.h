#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// The machine's clock; local time follows the machine's time zone.
class SystemClock : public Clock {
  public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

}  // namespace engine
