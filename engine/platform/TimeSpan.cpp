/*
 * Turns fractional amounts of a unit into whole ticks; each factory passes its unit's tick count
 * to FromUnits, so 1.5 seconds becomes 15,000,000 ticks.
 */
#include "engine/platform/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Saturate rather than overflow on absurd inputs (NaN becomes zero).
    constexpr double kLimit = 9.2e18;
    // NaN fails both comparisons below and would reach the cast. Converting NaN or an out-of-range
    // double to an integer is undefined, so all three tests must come before it.
    if (std::isnan(ticks)) return TimeSpan();
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, kTicksPerMillisecond);
}

}  // namespace engine
