/*
 * Replaces the process clock with a FakeClock and moves it from an Input hook, following unscaled
 * time.
 */
#include "engine/time/SimulatedWallClock.h"

#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"

namespace engine {

std::shared_ptr<FakeClock> SimulatedWallClock::Install(Application& app, DateTime utcStart) {
    const std::shared_ptr<Clock> real = Clock::Current();
    // Whole minutes: a reading between the two calls must not leave seconds behind.
    const double offsetMinutes = std::round((real->Now() - real->UtcNow()).TotalMinutes());
    auto clock = std::make_shared<FakeClock>(utcStart, TimeSpan::FromMinutes(offsetMinutes));
    Clock::SetCurrent(clock);
    // Subtracted in the hook, so installing at unscaled time 30 still starts the clock at
    // utcStart.
    const double startedAt = Time::unscaledTime();
    // The hook's copy of the pointer keeps the clock alive after the caller drops its own.
    app.AddHook(FramePhase::Input, [clock, utcStart, startedAt] {
        clock->Set(utcStart.AddSeconds(Time::unscaledTime() - startedAt));
    });
    return clock;
}

}  // namespace engine
