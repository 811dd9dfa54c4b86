/*
 * Turns a time span into hh:mm:ss text by flooring it to whole seconds, clamping negatives to zero
 * and splitting the rest.
 */
#include "game/features/TimedText.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Format(long long seconds, bool withinDay) {
    if (seconds < 0) seconds = 0;
    long long hours = seconds / 3600;
    // 90061 seconds read 25:01:01 as a total and 01:01:01 within the day.
    if (withinDay) hours %= 24;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", hours, seconds / 60 % 60, seconds % 60);
    return buf;
}

// Whole seconds, rounded down (a countdown shows 00:00:01 until the last second has passed).
long long Seconds(engine::TimeSpan left) {
    return static_cast<long long>(std::floor(left.TotalSeconds()));
}

}  // namespace

std::string TimedText::Hms(engine::TimeSpan left) {
    return Format(Seconds(left), false);
}

std::string TimedText::HmsOfDay(engine::TimeSpan left) {
    return Format(Seconds(left), true);
}
