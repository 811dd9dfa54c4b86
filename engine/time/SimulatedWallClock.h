#pragma once

#include <memory>

#include "engine/platform/DateTime.h"

namespace engine {

class Application;
class FakeClock;

// The wall clock of a run whose game time is not real time (a headless run
// faster or slower than real time): it starts at a given UTC time and, at
// the start of every frame, reads that time plus the unscaled game time
// passed, so daily resets, offline rewards and timers see the hours played.
// Local time keeps the machine's offset from UTC at install.
class SimulatedWallClock {
  public:
    SimulatedWallClock() = delete;
    // Makes it the process clock (Clock::Current) for app's frames; returns it.
    static std::shared_ptr<FakeClock> Install(Application& app, DateTime utcStart);
};

}  // namespace engine
