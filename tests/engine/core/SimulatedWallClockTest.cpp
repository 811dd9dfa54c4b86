#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/time/Application.h"
#include "engine/time/SimulatedWallClock.h"

namespace {

// An hour of frames is an hour on the wall clock, from the start time given.
TEST(SimulatedWallClockTest, TheWallClockMovesWithGameTimeFromTheStartTime) {
    const engine::DateTime start(2024, 3, 5, 23, 30, 0);
    {
        engine::Application app;
        app.Step(5.0f);  // time before the install does not count
        engine::SimulatedWallClock::Install(app, start);
        EXPECT_EQ(engine::Clock::Current()->UtcNow(), start);
        for (int i = 0; i < 3600; ++i) app.Step(1.0f);
        EXPECT_EQ(engine::Clock::Current()->UtcNow(), start.AddHours(1));  // past midnight: a new day
        const engine::TimeSpan offset = engine::Clock::Current()->Now() - engine::Clock::Current()->UtcNow();
        EXPECT_EQ(std::fmod(offset.TotalMinutes(), 1.0), 0.0);
    }
    engine::Clock::SetCurrent(nullptr);
}

}  // namespace
