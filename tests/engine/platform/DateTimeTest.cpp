/*
 * Pins down the date and time types: two strict text forms, calendar arithmetic, Unix time and
 * time spans. Parsing returns an empty result on bad text, the constructor throws on an impossible
 * date, and arithmetic that leaves the supported range stops at MinValue or MaxValue. Time is held
 * in ticks of 100 nanoseconds, which is why ISO fractions carry up to seven digits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/DateTime.h"

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, ExactFormRoundTrips) {
    DateTime t(2024, 2, 29, 7, 5, 9, 250);
    EXPECT_EQ(t.ToString(), "29/02/2024 07:05:09");
    // The exact form has no fraction, so the 250 milliseconds do not come back.
    auto back = DateTime::ParseExact("29/02/2024 07:05:09");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, DateTime(2024, 2, 29, 7, 5, 9));
    EXPECT_EQ(DateTime::ParseExact("01/01/0001 00:00:00"), DateTime::MinValue());
    EXPECT_EQ(DateTime::ParseExact("31/12/9999 23:59:59"), DateTime(9999, 12, 31, 23, 59, 59));
}

TEST(DateTime, ExactFormRejectsAnythingElse) {
    const char* bad[] = {
        "",
        "1/02/2024 07:05:09",    // one-digit day
        "01/2/2024 07:05:09",    // one-digit month
        "01/02/24 07:05:09",     // two-digit year
        "01/02/2024 7:05:09",    // one-digit hour
        "01/02/2024 07:05",      // no seconds
        "01/02/2024 07:05:09 ",  // trailing space
        " 01/02/2024 07:05:09",  // leading space
        "01-02-2024 07:05:09",   // wrong separators
        "01/02/2024T07:05:09",
        "2024-02-01 07:05:09",
        "30/02/2024 07:05:09",  // no such day
        "29/02/2023 07:05:09",  // not a leap year
        "01/13/2024 07:05:09",
        "00/01/2024 07:05:09",
        "01/01/0000 07:05:09",
        "01/02/2024 24:00:00",
        "01/02/2024 23:60:00",
        "01/02/2024 23:59:60",
        "01/02/2024 07:05:0x",
        "+1/02/2024 07:05:09",
        "01/02/2024 07:05:09.5",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseExact(text)) << '"' << text << '"';
}

TEST(DateTime, IsoFormReadsFractionsAndOffsets) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // An offset is subtracted to reach UTC: 10:20:30+07:00 becomes 03:20:30, and 01:00 at +02 on 1
    // March falls back to 29 February. Digits after the seventh are cut, not rounded, so
    // .1234567891 keeps 1234567 ticks.
    const Case good[] = {
        {"2024-03-05T10:20:30", DateTime(2024, 3, 5, 10, 20, 30)},
        {"2024-03-05T10:20:30Z", DateTime(2024, 3, 5, 10, 20, 30)},
        {"2024-03-05T10:20:30.5", DateTime(2024, 3, 5, 10, 20, 30, 500)},
        {"2024-03-05T10:20:30.123Z", DateTime(2024, 3, 5, 10, 20, 30, 123)},
        {"2024-03-05T10:20:30.1234567891", DateTime(2024, 3, 5, 10, 20, 30).Add(TimeSpan(1234567))},
        {"2024-03-05T10:20:30+07:00", DateTime(2024, 3, 5, 3, 20, 30)},
        {"2024-03-05T10:20:30-0130", DateTime(2024, 3, 5, 11, 50, 30)},
        {"2024-03-01T01:00:00+02", DateTime(2024, 2, 29, 23, 0, 0)},
    };
    for (const auto& c : good) {
        auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
    // The last text is well formed, but taking off its one-hour offset would land before MinValue,
    // so it is refused rather than clamped.
    const char* bad[] = {"2024-03-05 10:20:30",      "2024-03-05T10:20",         "2024-03-05T10:20:30.",
                         "2024-03-05T10:20:30ZZ",    "2024-03-05T10:20:30+7",    "2024-02-30T10:20:30",
                         "2024-03-05T10:20:30+07:0", "0001-01-01T00:00:00+01:00"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso(text)) << text;

    // Ticks finer than a millisecond cannot be given to the constructor and are added as a span.
    // The fraction is written only on request, and the full round trip needs it.
    DateTime t = DateTime(2024, 3, 5, 10, 20, 30).Add(TimeSpan(1234567));
    EXPECT_EQ(t.ToIsoString(), "2024-03-05T10:20:30");
    EXPECT_EQ(t.ToIsoString(true), "2024-03-05T10:20:30.1234567");
    EXPECT_EQ(DateTime::ParseIso(t.ToIsoString(true)), t);
}

TEST(DateTime, MonthArithmeticCutsToTheEndOfShorterMonths) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is kept when the target month has it and cut to the last day otherwise: 31 January
    // plus one month is 29 February in 2024 and 28 February in 2023. Going back 13 months from
    // January 2024 must cross two year ends and reach December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31, 12, 30), 1, DateTime(2024, 2, 29, 12, 30)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 11, 15), 2, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " + " << c.months;
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // One month later would be year 10000, so the result stops at MaxValue instead of throwing.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
}

TEST(DateTime, CalendarFieldsAndDayArithmetic) {
    DateTime t(2024, 12, 31, 23, 59, 58, 999);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 31);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 999);
    EXPECT_EQ(t.DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    // 31 + 29 + 1 = 61 in a leap year; the same date is day 60 in 2023.
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime(2023, 3, 1).DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 12, 31));

    // Days of the week count from Sunday as 0 to Saturday as 6.
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);  // Thursday
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), 6);  // Saturday
    EXPECT_EQ(DateTime(2024, 1, 7).DayOfWeek(), 0);  // Sunday
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);     // Monday

    // 58.999 + 1.001 seconds makes exactly 60, and the carry runs through minute, hour, day and
    // month into the new year.
    EXPECT_EQ(t.AddSeconds(1.001), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(0.5), DateTime(2024, 3, 1, 12));
    EXPECT_DOUBLE_EQ((DateTime(2024, 3, 2) - DateTime(2024, 3, 1, 12)).TotalSeconds(), 43200.0);
    EXPECT_LT(DateTime(2024, 3, 1), DateTime(2024, 3, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());

    // The same kind of bad date has two outcomes: the constructor throws, while FromParts returns
    // an empty result for callers with unchecked input.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1709251200), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 1).ToUnixSeconds(), 1709251201);
    // The moment is half a second before the epoch; cutting toward zero would give 0 and place it
    // in the wrong second.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);  // rounds down
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).ToUnixMilliseconds(), 1500);
}

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan s(2, 3, 4, 5, 6);
    EXPECT_EQ(s.Days(), 2);
    EXPECT_EQ(s.Hours(), 3);
    EXPECT_EQ(s.Minutes(), 4);
    EXPECT_EQ(s.Seconds(), 5);
    EXPECT_EQ(s.Milliseconds(), 6);
    EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalHours(), 1.5);
    // Minus 90 seconds splits into -1 minute and -30 seconds: components are cut toward zero,
    // where rounding down would give -2.
    EXPECT_EQ(TimeSpan::FromSeconds(-90).Minutes(), -1);
    // The tick count would not fit in 64 bits, and converting such a double directly would be
    // undefined behaviour in C++.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan(INT64_MAX));  // saturates
}
