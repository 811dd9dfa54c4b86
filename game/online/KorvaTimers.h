#pragma once

#include <cstdint>
#include <functional>
#include <map>

// One-shot timers of the backend client on real (steady) time, run by Tick
// from the frame loop, so a time-out fires on the main thread like every
// other callback. The clock can be replaced (tests).
class KorvaTimers {
  public:
    KorvaTimers();
    // Calls fn once `seconds` from now; returns its id (never 0).
    std::uint64_t After(double seconds, std::function<void()> fn);
    // Forgets a timer; an unknown id or 0 does nothing.
    void Cancel(std::uint64_t id);
    // Runs the timers that are due, in deadline order.
    void Tick();
    bool Empty() const { return timers_.empty(); }
    double Now() const { return clock_(); }
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  private:
    struct Timer {
        double deadline;
        std::function<void()> fn;
    };
    std::function<double()> clock_;
    std::map<std::uint64_t, Timer> timers_;
    std::uint64_t lastId_ = 0;
};
