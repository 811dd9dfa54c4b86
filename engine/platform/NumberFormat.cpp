/*
 * Formats numbers with fmt, whose plain "{}" ignores the locale, then lets Group add the commas;
 * non-finite values go to Special instead.
 */
#include "engine/platform/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Inserts "," between groups of three in a run of digits with an optional sign.
std::string Group(std::string_view digits) {
    std::string out;
    size_t start = 0;
    if (!digits.empty() && digits[0] == '-') {
        out += '-';
        start = 1;
    }
    const size_t n = digits.size() - start;
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where a multiple of three digits remains: in "1234567" before the 2 (6
        // left) and the 5 (3 left). i > 0 keeps "123456" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[start + i];
    }
    return out;
}

// Only for non-finite values; a finite one would come out as an infinity.
template <typename F>
std::string Special(F value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string NumberFormat::Grouped(int value) {
    return Group(fmt::format("{}", value));
}
std::string NumberFormat::Grouped(long value) {
    return Group(fmt::format("{}", value));
}
std::string NumberFormat::Grouped(long long value) {
    return Group(fmt::format("{}", value));
}

std::string NumberFormat::Grouped(double value) {
    if (!std::isfinite(value)) return Special(value);
    // Rounded here because "{:.0f}" alone would turn 2.5 into "2".
    double whole = std::round(value);
    // -0.4 rounds to -0.0, which equals 0, so the assignment drops its sign.
    if (whole == 0) whole = 0;  // no "-0"
    return Group(fmt::format("{:.0f}", whole));
}

std::string NumberFormat::FormatInvariant(double value) {
    if (!std::isfinite(value)) return Special(value);
    return fmt::format("{}", value);
}

// Kept apart from double, since 0.1f widened would print as 0.10000000149011612.
std::string NumberFormat::FormatInvariant(float value) {
    if (!std::isfinite(value)) return Special(value);
    return fmt::format("{}", value);
}

}  // namespace engine
