/*
 * Implements the calendar on a single count of 100 ns ticks since 0001-01-01. Parts are validated,
 * turned into a day number by DaysFromCivil and scaled to ticks; CivilFromDays goes the other way
 * for the getters and the text output. Both day functions count from 1970, so kDaysTo1970 is added
 * or subtracted around each call. Arithmetic clamps to the calendar range, while the parsers
 * answer nullopt for text they cannot accept.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kDaysTo1970 = 719162;    // 0001-01-01 .. 1970-01-01
constexpr std::int64_t kDaysTo10000 = 3652059;  // 0001-01-01 .. 10000-01-01
// The last tick of 9999-12-31, about 3.2e18. That is roughly a third of the int64 range, which
// leaves room for adding two in-range values.
constexpr std::int64_t kMaxTicks = kDaysTo10000 * TimeSpan::kTicksPerDay - 1;
constexpr std::int64_t kUnixEpochTicks = kDaysTo1970 * TimeSpan::kTicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day comes last and does not shift other months. For
    // 2024-02-29 the year becomes 2023, giving era 5, yoe 23, doy 365 and doe 8765, and the result
    // is day 19782.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year stays in its
    // year. For doe 8765 this is (8765 - 6) / 365 = 23; doy is then 365 and mp 11, which leads
    // back to 29 February 2024.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
}

// Adds without overflowing, then clamps into the calendar range.
std::int64_t AddClamped(std::int64_t ticks, std::int64_t delta) {
    std::int64_t out;
    // There is no usable sum after an overflow, so the sign of delta picks the end of the range.
    if (__builtin_add_overflow(ticks, delta, &out)) return delta > 0 ? kMaxTicks : 0;
    return Clamp(out);
}

// Second 60 is refused, so a leap second cannot be represented.
bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Expects parts that passed ValidParts: a negative month or day would wrap in the unsigned casts.
std::int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads count digits at text[pos]; false unless all are ASCII digits.
bool Digits(std::string_view text, size_t pos, size_t count, int& out) {
    // Callers may pass a position near or at the end of the text; this check turns that into a
    // plain failure. After a failure, out may hold a partial number.
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (!IsDigit(text[i])) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond))
        throw std::out_of_range(fmt::format("invalid date {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year,
                                            month, day, hour, minute, second, millisecond));
    ticks_ = TicksFromParts(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    // The second argument only selects the private tick constructor, which does no range check of
    // its own; the parts were checked above.
    return DateTime(TicksFromParts(year, month, day, hour, minute, second, millisecond), 0);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    return DateTime(Clamp(ticks), 0);
}
DateTime DateTime::MinValue() {
    return DateTime(0, 0);
}
DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks, 0);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Values beyond this limit are answered before the multiplication, which could otherwise
    // overflow. What passes may still leave the calendar once the epoch is added, and FromTicks
    // clamps that.
    constexpr std::int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerSecond;
    if (seconds > kLimit) return MaxValue();
    if (seconds < -kLimit) return MinValue();
    return FromTicks(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
    if (milliseconds > kLimit) return MaxValue();
    if (milliseconds < -kLimit) return MinValue();
    return FromTicks(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond);
}

namespace {
// Rounds down where plain division rounds toward zero. One tick before 1970 is -1 / 10000000,
// which truncates to 0 but must be second -1. Expects a nonzero b.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

std::int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}
std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const {
    // Ticks start at midnight, so the total number of hours modulo 24 is the hour of the day; the
    // other time getters work the same way.
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    const std::int64_t jan1 = DaysFromCivil(y, 1, 1) + kDaysTo1970;
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - jan1) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday. 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, 0);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::kTicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(AddClamped(ticks_, span.Ticks()), 0);
}
DateTime DateTime::AddDays(double days) const {
    return Add(TimeSpan::FromDays(days));
}
DateTime DateTime::AddHours(double hours) const {
    return Add(TimeSpan::FromHours(hours));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return Add(TimeSpan::FromMinutes(minutes));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return Add(TimeSpan::FromSeconds(seconds));
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return Add(TimeSpan::FromMilliseconds(milliseconds));
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(y, m, d);
    // Counts months from year 0 in 64 bits, so no int argument can overflow it. For 2024-01-31
    // plus one month, total is 24289, giving ny 2024 and nm 2, and the day is cut from 31 to 29.
    const std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    const std::int64_t ny = total >= 0 ? total / 12 : (total - 11) / 12;
    if (ny < 1) return MinValue();
    if (ny > 9999) return MaxValue();
    const int nm = static_cast<int>(total - ny * 12) + 1;
    const int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    const std::int64_t days =
        DaysFromCivil(ny, static_cast<unsigned>(nm), static_cast<unsigned>(nd)) + kDaysTo1970;
    // The time of day carries over unchanged; only the clamped results above lose it.
    return DateTime(days * TimeSpan::kTicksPerDay + ticks_ % TimeSpan::kTicksPerDay, 0);
}

DateTime DateTime::AddYears(int years) const {
    // A shift this large leaves the calendar from whichever year it starts, and the early return
    // keeps years * 12 from overflowing an int.
    if (years > 10000) return MaxValue();
    if (years < -10000) return MinValue();
    return AddMonths(years * 12);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index below; the 0 also makes ValidParts reject any day of such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string DateTime::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void DateTime::AppendTo(std::string& out) const {
    int y, m, d;
    Civil(y, m, d);
    fmt::format_to(std::back_inserter(out), "{:02}/{:02}/{:04} {:02}:{:02}:{:02}", d, m, y, Hour(), Minute(),
                   Second());
}

std::optional<DateTime> DateTime::ParseExact(std::string_view t) {
    // The length is tested first, so the fixed positions that follow are in bounds.
    if (t.size() != 19 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    int d, mo, y, h, mi, s;
    if (!Digits(t, 0, 2, d) || !Digits(t, 3, 2, mo) || !Digits(t, 6, 4, y) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return std::nullopt;
    // Digits only proves the fields are numeric; FromParts rejects dates such as 31/02.
    return FromParts(y, mo, d, h, mi, s);
}

std::string DateTime::ToIsoString(bool withFraction) const {
    int y, m, d;
    Civil(y, m, d);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
    const std::int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond;
    // Seven digits with leading zeros count ticks within the second: 5 ms is 50000 ticks and
    // prints as ".0050000".
    if (withFraction && fraction != 0) out += fmt::format(".{:07}", fraction);
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view t) {
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!Digits(t, 0, 4, y) || !Digits(t, 5, 2, mo) || !Digits(t, 8, 2, d) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return std::nullopt;
    auto base = FromParts(y, mo, d, h, mi, s);
    if (!base) return std::nullopt;
    std::int64_t ticks = base->ticks_;

    size_t pos = 19;
    if (pos < t.size() && t[pos] == '.') {
        ++pos;
        const size_t start = pos;
        std::int64_t fraction = 0, scale = TimeSpan::kTicksPerSecond;
        while (pos < t.size() && IsDigit(t[pos])) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 *
            // 100000, together 2500000 ticks. After seven digits scale is 1 and further digits are
            // skipped, so the value is cut, not rounded.
            if (scale > 1) {
                scale /= 10;
                fraction += (t[pos] - '0') * scale;
            }
            ++pos;
        }
        // A point without a digit after it is refused.
        if (pos == start) return std::nullopt;
        ticks += fraction;
    }

    if (pos == t.size()) return FromTicks(ticks);
    if ((t[pos] == 'Z' || t[pos] == 'z') && pos + 1 == t.size()) return FromTicks(ticks);
    if (t[pos] != '+' && t[pos] != '-') return std::nullopt;
    const int sign = t[pos] == '-' ? -1 : 1;
    ++pos;
    int oh = 0, om = 0;
    if (!Digits(t, pos, 2, oh)) return std::nullopt;
    pos += 2;
    if (pos < t.size()) {
        if (t[pos] == ':') ++pos;
        // Also rejects a dangling colon, as in "+02:", because no digits are left to read.
        if (!Digits(t, pos, 2, om)) return std::nullopt;
        pos += 2;
    }
    if (pos != t.size() || oh > 14 || om > 59) return std::nullopt;
    // An offset says how far local time is ahead of UTC, so it is subtracted: 12:00 at +02:00 is
    // 10:00 UTC.
    const std::int64_t utc = ticks - sign * (oh * TimeSpan::kTicksPerHour + om * TimeSpan::kTicksPerMinute);
    // Refused where arithmetic would clamp: 0001-01-01T00:00:00+01:00 has no representable UTC
    // time.
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return DateTime(utc, 0);
}

}  // namespace engine
