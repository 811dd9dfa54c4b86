/*
 * Opens inventory boxes: the rewards are settled first, by weighted draws or from the player's
 * choice, and then handed to PayThenGrant. That helper takes the boxes and adds the rewards inside
 * one PlayerAction. Stored turns the action's result into this class's own, and the outcome lists
 * rewards only when they were applied.
 */
#include "game/data/ItemUseActions.h"

#include <algorithm>
#include <string>

#include "engine/platform/Random.h"
#include "game/config/ItemConfig.h"
#include "game/data/PlayerAction.h"
#include "game/data/UserProfile.h"

namespace {

ItemUseActions::Result Stored(ActionResult r) {
    if (r == ActionResult::Refused) return ItemUseActions::Result::NotEnough;
    return r == ActionResult::Done ? ItemUseActions::Result::Done : ItemUseActions::Result::NotStored;
}

// Pays the boxes, then grants; nothing without the payment.
ItemUseActions::Outcome PayThenGrant(UserProfile& profile, const Reward& boxes, RewardList rewards,
                                     const char* name) {
    ItemUseActions::Outcome out;
    if (!profile.CanGetReward(boxes)) {
        out.result = ItemUseActions::Result::NotEnough;
        return out;
    }
    out.result = Stored(PlayerAction::Run(name, [&] {
        // The payment comes first: returning false here leaves before any reward is added.
        if (!profile.AddReward(boxes, AnalyticEnum::Action::Other, true, true)) return false;
        profile.AddReward(rewards, AnalyticEnum::Action::Other, true, true);
        return true;
    }));
    // Moved only after the action has run, since the lambda reads the list by reference.
    if (out.Ok()) out.rewards = std::move(rewards);
    return out;
}

}  // namespace

std::size_t ItemUseActions::RewardByRoll(const std::vector<float>& sums, float r) {
    // With sums 10, 30, 60, a roll of 45 exceeds 30 and gives position 2; a roll of exactly 30
    // gives 1. The signed index keeps an empty or single-entry list from wrapping round, and both
    // give 0.
    for (int k = static_cast<int>(sums.size()) - 2; k >= 0; --k)
        if (r > sums[static_cast<std::size_t>(k)]) return static_cast<std::size_t>(k + 1);
    return 0;
}

Reward ItemUseActions::GetRandomReward(const ItemConfig& cfg) {
    const ConfigRewardList table = cfg.GetListReward();
    if (table.empty()) return Reward();
    const std::vector<float> sums = cfg.GetChanceList();
    const float r = sums.empty() ? 0.0f : engine::Random::Range(0.0f, sums.back());
    // The cap matters when the chance list is longer than the reward table.
    const std::size_t i = std::min(RewardByRoll(sums, r), table.size() - 1);
    return Reward(table[i]);
}

std::int64_t ItemUseActions::MaxCount(const UserProfile& profile, const ItemConfig& cfg) {
    return std::min<std::int64_t>(cfg.MaxCountPerUse, profile.GetResouces(cfg.CodeName));
}

ItemUseActions::Outcome ItemUseActions::UseRandomBox(UserProfile& profile, const ItemConfig& cfg,
                                                     std::int64_t count) {
    if (!cfg.Useable || !cfg.IsRandom || count < 1 || count > MaxCount(profile, cfg) ||
        cfg.GetListReward().empty())
        return {};
    RewardList rewards;
    for (std::int64_t n = 0; n < count; ++n) rewards.Add(GetRandomReward(cfg));
    return PayThenGrant(profile, Reward(std::string(EnumName(cfg.CodeName)), -count), std::move(rewards),
                        "open boxes");
}

ItemUseActions::Outcome ItemUseActions::ClaimChoice(UserProfile& profile, const Reward& box,
                                                    const Reward& chosen) {
    if (box.Quantity >= 0 || chosen.CodeName().empty() || chosen.Quantity <= 0) return {};
    RewardList rewards;
    // The box quantity is negative, so it is negated back: a box of -3 and a choice of 50 grant
    // 150.
    rewards.Add(chosen.CodeName(), chosen.Quantity * -box.Quantity, chosen.Param);
    return PayThenGrant(profile, box, std::move(rewards), "choose-one box");
}
