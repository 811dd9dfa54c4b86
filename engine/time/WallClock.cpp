/*
 * Supplies the steady system clock and the deadline and sliced-sleep helpers built on Now and
 * SleepFor.
 */
#include "engine/time/WallClock.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {

class SteadyWallClock : public WallClock {
  public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void SleepFor(std::chrono::nanoseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

WallClock& WallClock::System() {
    static SteadyWallClock clock;
    return clock;
}

WallClock::TimePoint WallClock::After(TimePoint from, double seconds) {
    constexpr double kCentury = 100.0 * 365.25 * 24 * 3600;
    // NaN and negative offsets count as none.
    const double clamped = seconds > 0.0 ? std::min(seconds, kCentury) : 0.0;
    return from + std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(clamped));
}

bool WallClock::SleepUntil(TimePoint due, const std::function<bool()>& stop) {
    for (;;) {
        // Asked before the time is read, so a stop wins even when due has passed.
        if (stop && stop()) return false;
        const TimePoint now = Now();
        if (now >= due) return true;
        // With 120 ms left this sleeps 50, 50 and 20 ms, rereading the clock each time because a
        // sleep can overrun.
        SleepFor(std::min<std::chrono::nanoseconds>(due - now, kSlice));
    }
}

}  // namespace engine
