#pragma once

#include <string>

#include "engine/platform/TimeSpan.h"

// Duration texts from the text table.
class TimeUtils {
  public:
    TimeUtils() = delete;
    // DayFormat filled with the whole days when there is at least one, else "hh:mm:ss".
    static std::string ToShortTimeString(engine::TimeSpan duration);
    // Hours when at least one, else minutes when at least one, else seconds;
    // each written with format.
    static std::string FormatTime(float seconds, const std::string& format);
    // HOUR_FORMAT_2, MINUTE_FORMAT_2, SECOND_FORMAT_2 filled with the number
    // written with format: a number pattern such as "0", "0.0" or "0.#"
    // (digits after the point: "0" always shown, "#" only when not zero).
    static std::string FormatHour(float number, const std::string& format);
    static std::string FormatMinute(float number, const std::string& format);
    static std::string FormatSecond(float number, const std::string& format);
    // The number written with such a pattern.
    static std::string FormatNumber(float number, const std::string& format);
};
