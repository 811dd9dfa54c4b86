/*
 * Reads the system clock once per call as whole seconds and leftover ticks, then builds a DateTime
 * from both. Now shifts the seconds by the zone's offset from UTC at that moment.
 */
#include "engine/platform/SystemClock.h"

#include <time.h>

#include <chrono>

namespace engine {
namespace {

// Ticks (100 ns) since the Unix epoch, split into whole seconds and the rest.
void NowSinceEpoch(std::int64_t& seconds, std::int64_t& subTicks) {
    using namespace std::chrono;
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                           system_clock::now().time_since_epoch())
                           .count();
    seconds = ticks / TimeSpan::kTicksPerSecond;
    subTicks = ticks % TimeSpan::kTicksPerSecond;
    // Division truncates toward zero, so times before the epoch need a borrow: -1 tick gives 0 and
    // -1, which becomes second -1 plus 9,999,999 ticks.
    if (subTicks < 0) {
        subTicks += TimeSpan::kTicksPerSecond;
        --seconds;
    }
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    std::int64_t seconds, sub;
    NowSinceEpoch(seconds, sub);
    return DateTime::FromUnixSeconds(seconds).Add(TimeSpan(sub));
}

DateTime SystemClock::Now() const {
    std::int64_t seconds, sub;
    NowSinceEpoch(seconds, sub);
    const time_t t = static_cast<time_t>(seconds);
    struct tm local {};
    // Without a local time the result falls back to UTC.
    if (!localtime_r(&t, &local)) return DateTime::FromUnixSeconds(seconds).Add(TimeSpan(sub));
    // tm_gmtoff already includes daylight saving.
    return DateTime::FromUnixSeconds(seconds + local.tm_gmtoff).Add(TimeSpan(sub));
}

}  // namespace engine
