/*
 * Keeps one UTC instant and one offset behind a mutex; local time is worked out on each read, so a
 * new offset moves Now() and leaves UtcNow() alone.
 */
#include "engine/platform/FakeClock.h"

namespace engine {

FakeClock::FakeClock(DateTime utc, TimeSpan localOffset) : utc_(utc), offset_(localOffset) {}

DateTime FakeClock::Now() const {
    std::lock_guard lock(mutex_);
    return utc_ + offset_;
}

DateTime FakeClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utc_;
}

void FakeClock::Set(DateTime utc) {
    std::lock_guard lock(mutex_);
    utc_ = utc;
}

void FakeClock::SetLocal(DateTime local) {
    std::lock_guard lock(mutex_);
    // With an offset of +7 h, a local 09:00 is stored as 02:00 UTC.
    utc_ = local - offset_;
}

void FakeClock::Advance(double seconds) {
    // Takes no lock itself: the overload does, and std::mutex is not recursive.
    Advance(TimeSpan::FromSeconds(seconds));
}

void FakeClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utc_ += span;
}

void FakeClock::SetLocalOffset(TimeSpan offset) {
    std::lock_guard lock(mutex_);
    offset_ = offset;
}

TimeSpan FakeClock::LocalOffset() const {
    std::lock_guard lock(mutex_);
    return offset_;
}

}  // namespace engine
