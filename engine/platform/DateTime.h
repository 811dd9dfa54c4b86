#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {

// A calendar date and time (proleptic Gregorian, years 1..9999) with 100 ns
// precision. It carries no time zone: Clock::Now() gives local wall time,
// Clock::UtcNow() UTC wall time. Arithmetic past the range clamps to
// MinValue()/MaxValue().
class DateTime {
  public:
    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a component outside its range (day beyond
    // the month, hour 24, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    // The same, without throwing.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);

    // Ticks of 100 ns since 0001-01-01 00:00:00; clamped to the range.
    static DateTime FromTicks(std::int64_t ticks);
    constexpr std::int64_t Ticks() const { return ticks_; }
    static DateTime MinValue();
    static DateTime MaxValue();

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // Whole seconds since 1970-01-01 00:00:00, rounded down.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    // Midnight of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    // Calendar months; the day is cut to the end of a shorter month (31 Jan + 1 = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // "dd/MM/yyyy HH:mm:ss", invariant digits.
    std::string ToString() const;
    // The same text appended to out (no allocation when out has room).
    void AppendTo(std::string& out) const;
    // Exactly "dd/MM/yyyy HH:mm:ss" (two-digit fields, four-digit year, no
    // spaces around); anything else, or an impossible date, gives nullopt.
    static std::optional<DateTime> ParseExact(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss", with ".fffffff" (7 digits) when withFraction and
    // the value has a sub-second part.
    std::string ToIsoString(bool withFraction = false) const;
    // "yyyy-MM-ddTHH:mm:ss" with an optional fraction (any number of digits,
    // kept to 100 ns) and an optional "Z" or "+hh:mm"/"-hh:mm"/"+hhmm"/"+hh"
    // offset; with an offset the result is the UTC time, without one it is
    // the value as written.
    static std::optional<DateTime> ParseIso(std::string_view text);

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Add(-s); }
    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    constexpr explicit DateTime(std::int64_t ticks, int) : ticks_(ticks) {}
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
};

}  // namespace engine
