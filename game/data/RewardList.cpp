/*
 * Merges rewards by code name and Param, and rescales or flips the sign of whole lists. The other
 * forms of Add end in the single-reward one, so one merge rule covers them. Results that do not
 * fit 64 bits are held at the limits.
 */
#include "game/data/RewardList.h"

#include <cmath>
#include <limits>

namespace {

// Overflow needs operands of equal sign, so the sign of b picks the limit.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t Negated(std::int64_t q) {
    return q == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -q;
}

}  // namespace

RewardList::RewardList(const ConfigRewardList& config) {
    for (const ConfigReward& c : config) Add(Reward(c));
}

// With entries A Param 3 and A Param 5, adding A Param 3 raises the first, while adding A without
// a Param raises the second, although that entry has one.
void RewardList::Add(const Reward& r) {
    Reward* match = nullptr;
    if (r.Param) {
        for (Reward& e : rewards)
            if (e.CodeName() == r.CodeName() && e.Param == r.Param) {
                match = &e;
                break;
            }
    } else {
        for (auto it = rewards.rbegin(); it != rewards.rend(); ++it)
            if (it->CodeName() == r.CodeName()) {
                match = &*it;
                break;
            }
    }
    if (match)
        match->Quantity = SaturatingAdd(match->Quantity, r.Quantity);
    else
        rewards.push_back(r);
}

void RewardList::Add(const std::vector<Reward>& list) {
    if (&list == &rewards) {
        // Adding a list to itself: walk a copy, the merges change the entries.
        std::vector<Reward> copy = list;
        for (const Reward& r : copy) Add(r);
        return;
    }
    for (const Reward& r : list) Add(r);
}

void RewardList::Add(const RewardList& other) {
    Add(other.rewards);
}

void RewardList::Add(std::string codeName, std::int64_t quantity, std::optional<std::int32_t> p) {
    Add(Reward(std::move(codeName), quantity, p));
}

// Goes through Add rather than copying the vector, so duplicates made by editing AllRewards
// directly are merged in the clone.
RewardList RewardList::Clone() const {
    RewardList out;
    out.Add(rewards);
    return out;
}

void RewardList::ConvertToRemove() {
    // A plain minus is enough here, as every positive 64-bit value has a negative counterpart;
    // ConvertToAdd needs Negated for the one value without a positive one.
    for (Reward& r : rewards)
        if (r.Quantity > 0) r.Quantity = -r.Quantity;
}

void RewardList::ConvertToAdd() {
    for (Reward& r : rewards)
        if (r.Quantity < 0) r.Quantity = Negated(r.Quantity);
}

void RewardList::Mutiply(float factor) {
    // 2^63 as a float; anything at or beyond it does not fit.
    constexpr float kLimit = 9223372036854775808.0f;
    for (Reward& r : rewards) {
        // A float holds 24 significant bits, so large quantities can lose low digits even with a
        // factor of 1: 16777217 becomes 16777216.
        float product = static_cast<float>(r.Quantity) * factor;
        // The final cast is undefined for NaN or a value out of range, so those are settled first.
        // -2^63 itself fits and is cast; 7 times 0.5 gives 3, and -7 times 0.5 gives -3.
        if (std::isnan(product))
            r.Quantity = 0;
        else if (product >= kLimit)
            r.Quantity = std::numeric_limits<std::int64_t>::max();
        else if (product < -kLimit)
            r.Quantity = std::numeric_limits<std::int64_t>::min();
        else
            r.Quantity = static_cast<std::int64_t>(product);
    }
}
