#pragma once

#include <string>

#include "engine/platform/TimeSpan.h"

// The countdown texts of the timed features.
class TimedText {
  public:
    TimedText() = delete;

    // "hh:mm:ss", two digits each, the hours counting whole days too; 00:00:00 below 0.
    static std::string Hms(engine::TimeSpan left);
    // The same with the hours within the day (whole days not shown).
    static std::string HmsOfDay(engine::TimeSpan left);
};
