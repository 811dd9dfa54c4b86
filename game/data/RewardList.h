#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/data/Reward.h"

// An ordered list of rewards applied in one step (a grant, a cost or a
// display). Adding merges: an entry with a Param goes into the first entry of
// the same code name (exact text) and an equal Param, one without a Param
// into the last entry of the same code name; without a match a copy is
// appended. The list holds its own copies: adding one list to another never
// makes them share entries.
class RewardList {
  public:
    RewardList() = default;
    // Every table reward in order, merged by the rule above.
    explicit RewardList(const ConfigRewardList& config);

    // The entries in order; changing them directly does not merge.
    std::vector<Reward>& AllRewards() { return rewards; }
    const std::vector<Reward>& AllRewards() const { return rewards; }

    void Add(const Reward& r);
    void Add(const std::vector<Reward>& list);
    void Add(const RewardList& other);
    void Add(std::string codeName, std::int64_t quantity, std::optional<std::int32_t> p = std::nullopt);

    // A new list built by adding each entry in order (so equal entries merge).
    RewardList Clone() const;
    void Clear() { rewards.clear(); }
    // Every positive quantity negated (a grant becomes a cost).
    void ConvertToRemove();
    // Every negative quantity negated.
    void ConvertToAdd();
    // Every quantity times the factor, in 32-bit floating point, truncated
    // toward zero (and held inside the 64-bit range).
    void Mutiply(float factor);

    bool Empty() const { return rewards.empty(); }
    std::size_t Count() const { return rewards.size(); }

  private:
    std::vector<Reward> rewards;
};
