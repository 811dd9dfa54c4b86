/*
 * Implements the row checks that table readers share. Each check compares sizes or values, records
 * what it finds through the row's Error and returns whether the row passed, so a caller can go on
 * checking and combine the results. Nothing is kept between calls.
 */
#include "game/config/LiveConfigChecks.h"

#include <fmt/format.h>

bool CheckSameLength(const ConfigObject& row, std::string_view field, std::size_t size,
                     std::string_view other, std::size_t otherSize) {
    if (size == otherSize) return true;
    row.Error(std::string(field), "has " + std::to_string(size) + " entries, but " + std::string(other) +
                                      " has " + std::to_string(otherSize) + "; the arrays run in parallel");
    return false;
}

bool CheckAtLeastLength(const ConfigObject& row, std::string_view field, std::size_t size,
                        std::string_view other, std::size_t otherSize) {
    if (size >= otherSize) return true;
    row.Error(std::string(field), "has " + std::to_string(size) + " entries, fewer than the " +
                                      std::to_string(otherSize) + " of " + std::string(other));
    return false;
}

namespace {

// One body for the int and 64-bit overloads. It reports each failing entry under its own index,
// such as field[2], and an empty span passes.
template <typename T>
bool AllPositive(const ConfigObject& row, std::string_view field, std::span<const T> values) {
    bool ok = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] > 0) continue;
        row.Error(std::string(field) + "[" + std::to_string(i) + "]",
                  fmt::format("must be above 0, got {}", values[i]));
        ok = false;
    }
    return ok;
}

}  // namespace

bool CheckAllPositive(const ConfigObject& row, std::string_view field, std::span<const std::int64_t> values) {
    return AllPositive(row, field, values);
}

bool CheckAllPositive(const ConfigObject& row, std::string_view field, std::span<const int> values) {
    return AllPositive(row, field, values);
}

bool CheckAllNonNegative(const ConfigObject& row, std::string_view field, std::span<const float> values) {
    bool ok = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Written as the passing test, so a NaN, which compares false with everything, is reported
        // as well.
        if (values[i] >= 0.0f) continue;
        row.Error(std::string(field) + "[" + std::to_string(i) + "]",
                  fmt::format("must not be negative, got {}", values[i]));
        ok = false;
    }
    return ok;
}

bool CheckPositive(const ConfigObject& row, std::string_view field, double value) {
    // A NaN fails this comparison too and is reported.
    if (value > 0) return true;
    row.Error(std::string(field), fmt::format("must be above 0, got {}", value));
    return false;
}

bool CheckRewardArrays(const ConfigObject& row, std::string_view codeField, std::size_t codeCount,
                       std::string_view quantityField, std::span<const std::int64_t> quantities) {
    bool ok = CheckSameLength(row, quantityField, quantities.size(), codeField, codeCount);
    // The value check stands left of && so that it runs even when the lengths differ. With the
    // operands swapped, a length fault would hide the bad quantities.
    return CheckAllPositive(row, quantityField, quantities) && ok;
}
