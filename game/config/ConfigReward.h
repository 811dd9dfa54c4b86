#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A reward as the tables author it: a code name (a RESOURCE, HERO or BUFF
// member name), a quantity and a parameter (the star of a hero copy, 0
// otherwise). The granting code turns these into its own reward values.
struct ConfigReward {
    std::string CodeName;
    std::int64_t Quantity = 0;
    std::int32_t Parameter = 0;

    friend bool operator==(const ConfigReward&, const ConfigReward&) = default;
};

using ConfigRewardList = std::vector<ConfigReward>;

// Adds `reward` to `list` (quantities add), else appends it: a reward with a
// parameter merges into the first entry of the same code name and parameter,
// one without (0) into the last entry of the same code name, whatever its
// parameter, as the game's reward lists do.
void MergeConfigReward(ConfigRewardList& list, const ConfigReward& reward);
// Merges every entry of `more` into `list`, in order.
void MergeConfigRewards(ConfigRewardList& list, const ConfigRewardList& more);
// The list with every quantity multiplied by `factor`.
ConfigRewardList ScaleConfigRewards(ConfigRewardList list, std::int64_t factor);
