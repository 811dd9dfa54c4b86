/*
 * Computes the return reward for a stage as a minimum plus milestone steps, with one coefficient
 * set each for gold, main element and sub element. The same reader loads and checks all three
 * sets.
 */
#include "game/config/ReturnRewardData.h"

#include <cstdint>
#include <string>

#include "game/config/ConfigReader.h"

std::int64_t ReturnRewardCoefficient::Calculate(int currentStage) const {
    std::int64_t total = MinReward;
    for (const ReturnRewardStageMilestone& m : MilestoneReward) {
        // Load reports such a length, but the guard still keeps the division below from dividing
        // by zero.
        if (m.MilestoneLength <= 0) continue;
        // Widened to 64 bits before subtracting, so the difference cannot overflow an int. With
        // StageMilestone 10 and length 5, stage 23 gives 13 / 5 = 2 steps and stage 7 gives -3 / 5
        // = 0.
        const std::int64_t steps =
            (static_cast<std::int64_t>(currentStage) - m.StageMilestone) / m.MilestoneLength;
        // Saturating: a far stage must not overflow into a negative reward.
        std::int64_t add = 0;
        // On overflow the stored product has wrapped, so it is replaced. Below the milestone any
        // negative number will do, since the next line skips it.
        if (__builtin_mul_overflow(m.MilestoneReward, steps, &add)) add = steps < 0 ? -1 : INT64_MAX;
        // Once total reaches the maximum, later milestones cannot lower it.
        if (add >= 0 && __builtin_add_overflow(total, add, &total)) total = INT64_MAX;
    }
    return total;
}

namespace {

ReturnRewardCoefficient ReadCoefficient(ConfigObject& obj) {
    ReturnRewardCoefficient c;
    obj.Field("MinReward", c.MinReward);
    c.MilestoneReward = obj.GetRows("MilestoneReward", [](ConfigObject& row) {
        ReturnRewardStageMilestone m;
        row.Field("StageMilestone", m.StageMilestone);
        row.Field("MilestoneLength", m.MilestoneLength);
        row.Field("MilestoneReward", m.MilestoneReward);
        if (m.MilestoneLength <= 0) row.Error("MilestoneLength", "must be above 0");
        if (m.MilestoneReward < 0) row.Error("MilestoneReward", "must not be negative");
        return m;
    });
    if (c.MinReward < 0) obj.Error("MinReward", "must not be negative");
    return c;
}

}  // namespace

std::unique_ptr<ReturnRewardData> ReturnRewardData::Load(ConfigObject& root) {
    auto t = std::make_unique<ReturnRewardData>();
    t->GoldRewardCoefficient = root.GetObject("GoldRewardCoefficient", ReadCoefficient);
    t->MainElementRewardCoefficient = root.GetObject("MainElementRewardCoefficient", ReadCoefficient);
    t->SubElementRewardCoefficient = root.GetObject("SubElementRewardCoefficient", ReadCoefficient);
    return t;
}

void ReturnRewardData::Validate(ConfigReader& reader) const {
    // A return must always pay something.
    if (GoldRewardCoefficient.MinReward <= 0)
        reader.Error("GoldRewardCoefficient", "MinReward", "must be above 0");
}
