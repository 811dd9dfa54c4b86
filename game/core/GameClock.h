#pragma once

#include "engine/platform/DateTime.h"

// The game's wall-clock time: the engine's current clock (a fake one in
// tests and scripted runs), never the system's own.
class GameClock {
  public:
    GameClock() = delete;
    // Local time.
    static engine::DateTime Now();
    static engine::DateTime UtcNow();
};
