#pragma once

#include <cstddef>

#include "engine/routines/Routine.h"

// Shared waits for routines, so often-run code makes no new wait per call:
//   co_await Yielders::Get(0.5f);
class Yielders {
  public:
    Yielders() = delete;
    // The wait of `seconds` rounded to 2 decimals (half to even); waits that
    // round alike share one cached entry.
    static engine::detail::WaitAwaiter Get(float seconds);
    // The shared end-of-frame wait.
    static engine::detail::WaitAwaiter EndOffFrame();
    // How many distinct waits are cached.
    static std::size_t CachedCount();
};
