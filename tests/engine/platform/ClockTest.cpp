/*
 * Tests the replaceable global clock and the real system clock behind it. Code reads time through
 * Clock::Current, so installing a FakeClock changes what the whole process sees until it is taken
 * out again. The fake keeps UTC time and an offset, and local time is their sum.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/SystemClock.h"

using engine::Clock;
using engine::DateTime;
using engine::FakeClock;
using engine::TimeSpan;

TEST(Clock, FakeClockMovesOnlyWhenToldAndAppliesItsOffset) {
    auto fake = std::make_shared<FakeClock>(DateTime(2024, 1, 31, 23, 0, 0));
    Clock::SetCurrent(fake);
    EXPECT_EQ(Clock::Current()->UtcNow(), DateTime(2024, 1, 31, 23, 0, 0));
    EXPECT_EQ(Clock::Current()->Now(), DateTime(2024, 1, 31, 23, 0, 0));  // offset 0 by default

    fake->SetLocalOffset(TimeSpan(7, 0, 0));
    EXPECT_EQ(Clock::Current()->Now(), DateTime(2024, 2, 1, 6, 0, 0));
    // Seconds may be fractional: 90.5 gives one minute, 30 seconds and 500 milliseconds.
    fake->Advance(90.5);
    EXPECT_EQ(fake->UtcNow(), DateTime(2024, 1, 31, 23, 1, 30, 500));
    // Local midnight on 2 February less the seven-hour offset is 17:00 UTC the day before.
    fake->SetLocal(DateTime(2024, 2, 2));
    EXPECT_EQ(fake->UtcNow(), DateTime(2024, 2, 1, 17));
    fake->Set(DateTime(2030, 6, 1));
    EXPECT_EQ(fake->Now(), DateTime(2030, 6, 1, 7));

    Clock::SetCurrent(nullptr);  // back to the machine's clock
    EXPECT_EQ(dynamic_cast<FakeClock*>(Clock::Current().get()), nullptr);
}

TEST(Clock, SystemClockAgreesWithTheMachine) {
    engine::SystemClock clock;
    // Two readings around the call bracket it, so the check holds even if a second ticks over in
    // between.
    const std::time_t before = std::time(nullptr);
    const DateTime utc = clock.UtcNow();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(utc.ToUnixSeconds(), before);
    EXPECT_LE(utc.ToUnixSeconds(), after);

    // Local time follows the machine's time zone.
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("TZ", "UTC-7", 1);  // POSIX sign: seven hours east
    tzset();
    // The two readings are taken at slightly different moments, hence the tolerance of 0.01 hours,
    // or 36 seconds.
    const double diff = (clock.Now() - clock.UtcNow()).TotalHours();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_NEAR(diff, 7.0, 0.01);
}
