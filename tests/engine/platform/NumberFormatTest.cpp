/*
 * Checks two ways of writing numbers: Grouped rounds to a whole number with commas for display,
 * and FormatInvariant gives text that reads back to the same value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/NumberFormat.h"

using engine::NumberFormat;

TEST(NumberFormat, GroupsThousands) {
    EXPECT_EQ(NumberFormat::Grouped(0), "0");
    EXPECT_EQ(NumberFormat::Grouped(999), "999");
    EXPECT_EQ(NumberFormat::Grouped(1000), "1,000");
    EXPECT_EQ(NumberFormat::Grouped(-1200), "-1,200");
    EXPECT_EQ(NumberFormat::Grouped(123456789), "123,456,789");
    // This value has no positive counterpart in 64 bits, so simply negating it to print the digits
    // would overflow.
    EXPECT_EQ(NumberFormat::Grouped(LLONG_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::Grouped(1234.5), "1,235");
    // Halves round away from zero; rounding to even would give 2.
    EXPECT_EQ(NumberFormat::Grouped(2.5), "3");
    // A negative value that rounds to zero must lose its sign.
    EXPECT_EQ(NumberFormat::Grouped(-0.4), "0");
    EXPECT_EQ(NumberFormat::Grouped(1e20), "100,000,000,000,000,000,000");
    EXPECT_EQ(NumberFormat::Grouped(std::nan("")), "NaN");
}

TEST(NumberFormat, InvariantTextIsShortestAndRoundTrips) {
    EXPECT_EQ(NumberFormat::FormatInvariant(0.1), "0.1");
    EXPECT_EQ(NumberFormat::FormatInvariant(3.0), "3");
    EXPECT_EQ(NumberFormat::FormatInvariant(-2.5f), "-2.5");
    // Widened to double, 0.1f would print as 0.10000000149011612, so a float needs its own
    // shortest form.
    EXPECT_EQ(NumberFormat::FormatInvariant(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::FormatInvariant(-std::numeric_limits<double>::infinity()), "-Infinity");
    for (double v : {1.0 / 3.0, 123456.789, 1e-7, 6.02214076e23}) {
        std::string text = NumberFormat::FormatInvariant(v);
        EXPECT_EQ(text.find(','), std::string::npos);
        EXPECT_EQ(std::stod(text), v) << text;
    }
}
