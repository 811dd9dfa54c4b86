#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "support/HeadlessApp.h"

using namespace engine;
using namespace std::chrono_literals;
using testing_support::HeadlessTest;

namespace {

// Wall time that moves only when slept on (or by `tick` at every look).
class ScriptedWallClock : public WallClock {
  public:
    TimePoint Now() override {
        now += tick;
        return now;
    }
    void SleepFor(std::chrono::nanoseconds d) override {
        sleeps.push_back(d);
        now += std::chrono::duration_cast<TimePoint::duration>(d);
    }
    TimePoint now{};
    std::chrono::nanoseconds tick{0};
    std::vector<std::chrono::nanoseconds> sleeps;
};

using FramePacingTest = HeadlessTest;

TEST_F(FramePacingTest, SlowRunsSleepInSlicesAndStopWithinOne) {
    // At the slowest speed a frame lasts 16.7 s of wall time: it must sleep in
    // slices and notice a stop request (SIGTERM) inside one of them.
    ScriptedWallClock clock;
    int asked = 0;
    RunOptions run;
    run.speed = 0.001;
    run.clock = &clock;
    run.stopRequested = [&] { return ++asked > 40; };
    EXPECT_EQ(app.app().Run(run), 1);
    EXPECT_TRUE(Application::isQuitting());
    ASSERT_FALSE(clock.sleeps.empty());
    for (auto d : clock.sleeps) EXPECT_LE(d, WallClock::kSlice);
    EXPECT_LT(clock.now.time_since_epoch(), 3s);  // not the 16.7 s of the frame
}

TEST_F(FramePacingTest, FramesKeepToTheWallClockAtTheGivenSpeed) {
    ScriptedWallClock clock;
    EXPECT_EQ(app.app().Run({.frames = 30, .speed = 2.0, .clock = &clock}), 30);
    // 30 frames of 1/60 s at speed 2: a quarter of a second of wall time.
    EXPECT_NEAR(std::chrono::duration<double>(clock.now.time_since_epoch()).count(), 0.25, 1e-6);
}

TEST_F(FramePacingTest, WallTimesFarOutAreClampedNotOverflowed) {
    const WallClock::TimePoint start{};
    // 1/60 s of game time at a speed of 1e-12 is 1.7e10 s: past int64 nanoseconds.
    const WallClock::TimePoint due = WallClock::After(start, (1.0 / 60.0) / 1e-12);
    EXPECT_GT(due, start + 24h * 365 * 99);
    EXPECT_EQ(WallClock::After(start, -5.0), start);
}

TEST_F(FramePacingTest, AGameTimeTargetEndsAfterItsFrameOrAtTheWallLimit) {
    ScriptedWallClock clock;
    // At least one frame, then stop at the first frame reaching the time.
    EXPECT_EQ(app.app().Run({.untilGameTime = 0.0, .clock = &clock}), 1);
    EXPECT_EQ(app.app().Run({.untilGameTime = 0.5, .clock = &clock}), 29);
    EXPECT_GE(Time::time() + 1e-9, 0.5);

    // A target the game never reaches (time scale 0, or --at 1e12) gives up
    // after the wall-clock limit, not after a limit of game time.
    Time::SetTimeScale(0.0f);
    clock.tick = 1s;
    const std::int64_t frames = app.app().Run({.untilGameTime = 1e12, .wallSeconds = 60, .clock = &clock});
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 61);
    EXPECT_LT(Time::time(), 1e12);
}

}  // namespace
