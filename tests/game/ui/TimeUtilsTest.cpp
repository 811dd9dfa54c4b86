/*
 * Checks how time spans and second counts become text, using a small table whose formats hold the
 * unit and a {0} for the number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/TimeSpan.h"
#include "game/ui/Localization.h"
#include "game/ui/TimeUtils.h"

namespace {

class TimeUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Localization::Reset();
        Localization::loadFunction = [](std::string_view) {
            return std::optional<std::string>(
                "KEY,English\nDayFormat,{0}d\nHOUR_FORMAT_2,{0} hours\nMINUTE_FORMAT_2,{0} minutes\n"
                "SECOND_FORMAT_2,{0} seconds\n");
        };
    }
    void TearDown() override { Localization::Reset(); }
};

TEST_F(TimeUtilsTest, ShortTimeIsDaysOrAClock) {
    // 27 hours is one day and three hours; from a day up only the whole days are written and the
    // rest is dropped.
    EXPECT_EQ(TimeUtils::ToShortTimeString(engine::TimeSpan::FromHours(27)), "1d");
    EXPECT_EQ(TimeUtils::ToShortTimeString(engine::TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5)), "03:04:05");
    EXPECT_EQ(TimeUtils::ToShortTimeString(engine::TimeSpan()), "00:00:00");
}

TEST_F(TimeUtilsTest, DurationsInTheLargestWholeUnit) {
    // The unit is picked from the raw seconds, before rounding: 3599 is below 3600, so it stays in
    // minutes even though 59.98 rounds to 60.
    EXPECT_EQ(TimeUtils::FormatTime(7200, "0"), "2 hours");
    EXPECT_EQ(TimeUtils::FormatTime(5400, "0.#"), "1.5 hours");
    EXPECT_EQ(TimeUtils::FormatTime(3599, "0"), "60 minutes");  // 59.98 minutes, written without decimals
    EXPECT_EQ(TimeUtils::FormatTime(90, "0.0"), "1.5 minutes");
    EXPECT_EQ(TimeUtils::FormatTime(59, "0"), "59 seconds");
    // A # digit disappears when it would be zero, while a 0 digit is kept.
    EXPECT_EQ(TimeUtils::FormatNumber(2.0f, "0.#"), "2");
    EXPECT_EQ(TimeUtils::FormatNumber(2.25f, "0.0#"), "2.25");
}

}  // namespace
