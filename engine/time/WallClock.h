#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The real time that paces Application::Run: now, and sleeping. Tests pass
// one whose time moves only when slept on (or when they move it).
class WallClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // The longest sleep between two looks at a stop request.
    static constexpr std::chrono::milliseconds kSlice{50};

    virtual ~WallClock() = default;
    virtual TimePoint Now() = 0;
    virtual void SleepFor(std::chrono::nanoseconds duration) = 0;

    // The process's steady clock.
    static WallClock& System();

    // `seconds` after `from`, the offset clamped to a century so that no
    // speed or run length overflows the clock's integer ticks.
    static TimePoint After(TimePoint from, double seconds);

    // Sleeps until `due` in slices of at most kSlice; returns false as soon
    // as `stop` (when given) answers true, true when `due` was reached.
    bool SleepUntil(TimePoint due, const std::function<bool()>& stop);
};

}  // namespace engine
