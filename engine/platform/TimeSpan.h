/*
 * Represents a duration as one signed 64-bit tick count, on which all arithmetic and comparison
 * work. The component getters split that count into clock-style parts, while the Total getters
 * express the whole of it in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in ticks of 100 nanoseconds.
class TimeSpan {
  public:
    // Each constant builds on the one before, and their 64-bit type widens the int arguments of
    // the constructors before they are multiplied.
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not silently taken as ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Parts need not stay within their usual range, since they are only summed: 0, 90, 0 reads
    // back as 1 hour and 30 minutes.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    // With four or more arguments the first is days, not hours: (1, 2, 3) is 1 h 2 min 3 s, but
    // (1, 2, 3, 0) is 1 day 2 h 3 min.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

    // From fractional amounts, rounded to the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Components (truncated toward zero, carrying the sign like the whole).
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // What is left after whole days: 36 hours gives Days 1 and Hours 12, while TotalHours gives
    // 36. Minus 90 minutes gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return ticks_ += o.ticks_, *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return ticks_ -= o.ticks_, *this; }
    // Compares ticks_, the only member, and supplies equality as well as ordering.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
