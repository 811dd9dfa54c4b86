#pragma once

#include <mutex>

#include "engine/platform/Clock.h"

namespace engine {

// A clock that moves only when told; local time is UTC plus a fixed offset
// (0 unless set). Thread-safe.
class FakeClock : public Clock {
  public:
    // Starts at utc (2024-01-01 00:00:00 UTC by default).
    explicit FakeClock(DateTime utc = DateTime(2024, 1, 1), TimeSpan localOffset = TimeSpan());

    DateTime Now() const override;
    DateTime UtcNow() const override;

    void Set(DateTime utc);
    // Sets the clock so that Now() reads local.
    void SetLocal(DateTime local);
    void Advance(double seconds);
    void Advance(TimeSpan span);
    void SetLocalOffset(TimeSpan offset);
    TimeSpan LocalOffset() const;

  private:
    mutable std::mutex mutex_;
    DateTime utc_;
    TimeSpan offset_;
};

}  // namespace engine
