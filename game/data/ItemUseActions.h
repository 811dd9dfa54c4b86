#pragma once

#include <cstdint>
#include <vector>

#include "game/data/Reward.h"
#include "game/data/RewardList.h"

class ItemConfig;
class UserProfile;

// Using boxes of the inventory: a random box draws one reward per box from
// its weighted table; a choose-one box grants the chosen entry once per box.
// The boxes are paid first and the rewards granted only once the payment
// applied, both in one transaction; a refusal changes nothing.
class ItemUseActions {
  public:
    ItemUseActions() = delete;

    enum class Result {
        Done,
        Refused,    // not such a box, a count out of range, or no valid choice
        NotEnough,  // fewer boxes held than spent
        NotStored,  // applied in memory, the store took none of it
    };
    struct Outcome {
        Result result = Result::Refused;
        RewardList rewards;  // what was granted
        bool Ok() const { return result == Result::Done || result == Result::NotStored; }
    };

    // The table position a roll r in [0, last running sum] gives: scanning
    // from the second-to-last sum down, the first sum below r gives the
    // position after it; none gives the first.
    static std::size_t RewardByRoll(const std::vector<float>& sums, float r);
    // One draw of the box's table (no code name for an empty table).
    static Reward GetRandomReward(const ItemConfig& cfg);
    // The most one use spends: the smaller of MaxCountPerUse and the held quantity.
    static std::int64_t MaxCount(const UserProfile& profile, const ItemConfig& cfg);

    // `count` random boxes, their draws merged.
    static Outcome UseRandomBox(UserProfile& profile, const ItemConfig& cfg, std::int64_t count);
    // `box` is the box with the negated count spent; `chosen` one entry of its
    // table, granted count times.
    static Outcome ClaimChoice(UserProfile& profile, const Reward& box, const Reward& chosen);
};
