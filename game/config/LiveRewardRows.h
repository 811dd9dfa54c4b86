#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/config/ConfigReward.h"

// Reward rows of the live-feature tables, authored as parallel arrays of
// code names and quantities.

// One reward per position, in order, not merged (the shorter array bounds it).
ConfigRewardList ZipConfigRewards(std::span<const std::string> codes,
                                  std::span<const std::int64_t> quantities);
// The same, each added through the merging add (equal code names merge).
ConfigRewardList MergeConfigRewardRows(std::span<const std::string> codes,
                                       std::span<const std::int64_t> quantities);
// The reward at `index`; nullopt for a negative index or one past either array.
std::optional<ConfigReward> ConfigRewardAt(std::span<const std::string> codes,
                                           std::span<const std::int64_t> quantities, long long index);
