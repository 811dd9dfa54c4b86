#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ConfigReader.h"

// Row checks shared by the live-feature tables; each records its fault on
// the row and returns false when it found one.

// `field` must have exactly as many entries as `other`.
bool CheckSameLength(const ConfigObject& row, std::string_view field, std::size_t size,
                     std::string_view other, std::size_t otherSize);
// `field` must have at least as many entries as `other`.
bool CheckAtLeastLength(const ConfigObject& row, std::string_view field, std::size_t size,
                        std::string_view other, std::size_t otherSize);
// Every entry of `field` must be above 0 (quantities, times, needs).
bool CheckAllPositive(const ConfigObject& row, std::string_view field, std::span<const std::int64_t> values);
bool CheckAllPositive(const ConfigObject& row, std::string_view field, std::span<const int> values);
// Every entry of `field` must be 0 or more (weights).
bool CheckAllNonNegative(const ConfigObject& row, std::string_view field, std::span<const float> values);
// A single value above 0.
bool CheckPositive(const ConfigObject& row, std::string_view field, double value);
// Reward arrays of one row: the code names were checked on reading; the
// quantities must run parallel to them and be above 0.
bool CheckRewardArrays(const ConfigObject& row, std::string_view codeField, std::size_t codeCount,
                       std::string_view quantityField, std::span<const std::int64_t> quantities);
