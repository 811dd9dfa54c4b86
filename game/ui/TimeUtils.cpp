/*
 * Turns durations into localized or clock text. FormatTime picks the largest unit that reaches one
 * and hands the scaled number to that unit's formatter, which fills a localized template with the
 * output of FormatNumber. ToShortTimeString stands apart and works on whole days or seconds.
 */
#include "game/ui/TimeUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/StringExtensions.h"
#include "game/ui/Localization.h"

// Conversion to integers cuts toward zero, so 36 hours give 1 day and the rest is dropped.
// Negative durations never take the day branch: -90000 s becomes "-25:00:00".
std::string TimeUtils::ToShortTimeString(engine::TimeSpan duration) {
    const long long days = static_cast<long long>(duration.TotalDays());
    if (days > 0)
        return StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::DayFormat),
                                            {std::to_string(days)});
    const long long total = static_cast<long long>(duration.TotalSeconds());
    const long long abs = std::llabs(total);
    return fmt::format("{}{:02}:{:02}:{:02}", total < 0 ? "-" : "", abs / 3600, abs / 60 % 60, abs % 60);
}

// 5400 s is 90 minutes, then 1.5 hours, so FormatHour gets 1.5. Zero and negative input falls
// through to seconds.
std::string TimeUtils::FormatTime(float seconds, const std::string& format) {
    const float minutes = seconds / 60.0f;
    if (minutes / 60.0f >= 1.0f) return FormatHour(minutes / 60.0f, format);
    if (minutes >= 1.0f) return FormatMinute(minutes, format);
    return FormatSecond(seconds, format);
}

std::string TimeUtils::FormatHour(float number, const std::string& format) {
    return StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::HOUR_FORMAT_2),
                                        {FormatNumber(number, format)});
}

std::string TimeUtils::FormatMinute(float number, const std::string& format) {
    return StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::MINUTE_FORMAT_2),
                                        {FormatNumber(number, format)});
}

std::string TimeUtils::FormatSecond(float number, const std::string& format) {
    return StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::SECOND_FORMAT_2),
                                        {FormatNumber(number, format)});
}

// Only what follows the point in the pattern counts; without a point the number is rounded to a
// whole one.
std::string TimeUtils::FormatNumber(float number, const std::string& format) {
    const std::size_t point = format.find('.');
    int fixed = 0;
    int optional = 0;
    if (point != std::string::npos)
        for (char c : format.substr(point + 1)) {
            if (c == '0') ++fixed;
            if (c == '#') ++optional;
        }
    std::string text = fmt::format("{:.{}f}", static_cast<double>(number), fixed + optional);
    // "#" places drop their trailing zeros, then the point when nothing follows it.
    if (optional > 0) {
        const std::size_t dot = text.find('.');
        // With "0.#", 2 is first "2.0", loses its zero and then the bare point, giving "2"; with
        // "0.0#", 1.5 goes from "1.50" to "1.5", as the fixed place is kept.
        std::size_t keep = text.size();
        while (keep > dot + 1 + static_cast<std::size_t>(fixed) && text[keep - 1] == '0') --keep;
        if (keep == dot + 1) --keep;
        text.resize(keep);
    }
    return text;
}
