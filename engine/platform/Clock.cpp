/*
 * Hands out the process clock through a shared pointer guarded by a mutex.
 */
#include "engine/platform/Clock.h"

#include <mutex>

#include "engine/platform/SystemClock.h"

namespace engine {
namespace {

std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<Clock>& CurrentClock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

// Returns a copy of the pointer, so the caller's clock stays alive even if SetCurrent replaces it
// meanwhile.
std::shared_ptr<Clock> Clock::Current() {
    std::lock_guard lock(ClockMutex());
    return CurrentClock();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    if (!clock) clock = std::make_shared<SystemClock>();
    std::lock_guard lock(ClockMutex());
    CurrentClock() = std::move(clock);
}

}  // namespace engine
