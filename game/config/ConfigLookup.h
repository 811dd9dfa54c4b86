#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/platform/Random.h"

// The lookup conventions every authored table follows.
//
// Rows keyed by a member: some tables answer with the FIRST matching row,
// others with the LAST (each table says which). A missing row is null.
// Per-level arrays: beyond the end gives the last value, a negative level
// the lookup's fallback. Chances are authored as weights and drawn through
// their running sums, with one of two draw rules.

namespace config_lookup_detail {

template <typename T>
const T* RowPointer(const T& row) {
    return &row;
}
template <typename T>
const T* RowPointer(const std::unique_ptr<T>& row) {
    return row.get();
}
template <typename T>
const T* RowPointer(const std::shared_ptr<T>& row) {
    return row.get();
}
template <typename T>
const T* RowPointer(const T* row) {
    return row;
}

}  // namespace config_lookup_detail

// Fallbacks of negative levels.
inline constexpr int kConfigRequirementFallback = 999999;     // requirements and exp needs
inline constexpr int kConfigBattlePassExpFallback = 9999999;  // battle-pass exp needs outside the table

// The first row that satisfies `match`, or null. Works on lists of rows and
// lists of (smart) pointers to rows.
template <typename Rows, typename Pred>
auto FindFirstRow(const Rows& rows, Pred&& match) {
    using Ptr = decltype(config_lookup_detail::RowPointer(*std::begin(rows)));
    for (const auto& item : rows) {
        Ptr row = config_lookup_detail::RowPointer(item);
        if (row && match(*row)) return row;
    }
    return Ptr{nullptr};
}

// The last row that satisfies `match`, or null.
template <typename Rows, typename Pred>
auto FindLastRow(const Rows& rows, Pred&& match) {
    using Ptr = decltype(config_lookup_detail::RowPointer(*std::begin(rows)));
    Ptr found = nullptr;
    for (const auto& item : rows) {
        Ptr row = config_lookup_detail::RowPointer(item);
        if (row && match(*row)) found = row;
    }
    return found;
}

// Value of a per-level array: entry `level`; beyond the end the last entry;
// a negative level (or an empty array) gives `fallback`.
template <typename T>
T ValueAtLevel(std::span<const T> values, long long level, T fallback) {
    if (level < 0 || values.empty()) return fallback;
    if (static_cast<unsigned long long>(level) >= values.size()) return values.back();
    return values[static_cast<std::size_t>(level)];
}
template <typename T>
T ValueAtLevel(const std::vector<T>& values, long long level, T fallback) {
    return ValueAtLevel(std::span<const T>(values), level, fallback);
}

// Running sums of authored weights, in list order.
template <typename T>
std::vector<T> RunningSums(std::span<const T> weights) {
    std::vector<T> sums;
    sums.reserve(weights.size());
    T total{};
    for (const T& w : weights) {
        total += w;
        sums.push_back(total);
    }
    return sums;
}
template <typename T>
std::vector<T> RunningSums(const std::vector<T>& weights) {
    return RunningSums(std::span<const T>(weights));
}

// Merge rule: the first index whose running sum is not below `roll`; -1 when none.
int FirstSumNotBelow(std::span<const float> sums, float roll);
// Merge draw: roll a uniform float in [0, last sum] (both ends included) and
// take FirstSumNotBelow; when none qualifies, a uniformly random index.
// -1 only for an empty list (an authoring fault the validation catches).
int DrawMergeIndex(std::span<const float> sums);

// Mission rule: the first index whose running sum is above `roll`; -1 when none.
int FirstSumAbove(std::span<const int> sums, int roll);
// Mission draw: roll an integer in [0, last sum) and take FirstSumAbove;
// when none qualifies, the last index. -1 only for an empty list.
int DrawMissionIndex(std::span<const int> sums);
