/*
 * Pairs parallel arrays of code names and quantities into rewards, as a plain list, a merged list
 * or a single entry. Entries without a partner in the other array are dropped.
 */
#include "game/config/LiveRewardRows.h"

#include <algorithm>

ConfigRewardList ZipConfigRewards(std::span<const std::string> codes,
                                  std::span<const std::int64_t> quantities) {
    std::size_t n = std::min(codes.size(), quantities.size());
    ConfigRewardList out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(ConfigReward{codes[i], quantities[i], 0});
    return out;
}

ConfigRewardList MergeConfigRewardRows(std::span<const std::string> codes,
                                       std::span<const std::int64_t> quantities) {
    ConfigRewardList out;
    for (const ConfigReward& r : ZipConfigRewards(codes, quantities)) MergeConfigReward(out, r);
    return out;
}

std::optional<ConfigReward> ConfigRewardAt(std::span<const std::string> codes,
                                           std::span<const std::int64_t> quantities, long long index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (index < 0) return std::nullopt;
    auto i = static_cast<std::size_t>(index);
    if (i >= codes.size() || i >= quantities.size()) return std::nullopt;
    return ConfigReward{codes[i], quantities[i], 0};
}
