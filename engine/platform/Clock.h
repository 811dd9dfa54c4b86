#pragma once

#include <memory>

#include "engine/platform/DateTime.h"

namespace engine {

// The wall clock. Everything that asks "what time is it" goes through
// Clock::Current(), so tests can swap in a FakeClock.
class Clock {
  public:
    virtual ~Clock() = default;
    // Local wall time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;

    // The process clock (a SystemClock unless one was injected).
    static std::shared_ptr<Clock> Current();
    // Injects a clock; null restores the system clock.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

}  // namespace engine
