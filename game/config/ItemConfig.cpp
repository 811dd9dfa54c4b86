/*
 * Turns one row of the item table into an ItemConfig and derives reward lists from it. Read fills
 * the fields first and then checks them against each other; faults are reported on the row and the
 * item is returned regardless, so the result alone does not tell whether the row was valid. The
 * getters build their lists from the stored arrays, in which one position in codes, quantities and
 * ratios describes one reward.
 */
#include "game/config/ItemConfig.h"

#include <cmath>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/LiveRewardRows.h"

ItemConfig ItemConfig::Read(ConfigObject& row) {
    ItemConfig c;
    row.Field("CodeName", c.CodeName);
    row.Field("Useable", c.Useable);
    row.Field("MaxCountPerUse", c.MaxCountPerUse, 0);
    row.Field("IsRandom", c.IsRandom, false);
    row.Field("Selectable", c.Selectable, false);
    // Items that only inform (currencies, points) carry no reward table.
    if (row.Has("RewardCodeName")) c.RewardCodeName = row.GetRewardCodes("RewardCodeName");
    row.Field("RewardQuantity", c.RewardQuantity, {});
    row.Field("RewardRatio", c.RewardRatio, {});
    row.Field("Duration", c.Duration, 0);
    row.Field("BoxRarity", c.BoxRarity, HERO_BOX_TYPE::NONE);
    row.Field("BoxElement", c.BoxElement, ELEMENT::NONE);

    if (c.CodeName == RESOURCE::NONE || c.CodeName == RESOURCE::TOTAL)
        row.Error("CodeName", "must name a resource, not NONE or TOTAL");
    CheckRewardArrays(row, "RewardCodeName", c.RewardCodeName.size(), "RewardQuantity", c.RewardQuantity);
    if (c.Duration < 0) row.Error("Duration", "must not be negative");
    if (c.IsRandom && c.Selectable)
        row.Error("Selectable", "an item is either a random box or a choose-one box");
    if (c.Useable && (c.IsRandom || c.Selectable)) {
        // The count picker starts at min(MaxCountPerUse, held): 0 would spend nothing.
        CheckPositive(row, "MaxCountPerUse", c.MaxCountPerUse);
        row.RequireNotEmpty("RewardCodeName", c.RewardCodeName.size());
    }
    if (c.IsRandom) {
        // The sum is only formed once length and signs have passed. Ratios are weights and need
        // not add up to 1: 1 and 3 are as good as 0.25 and 0.75.
        if (CheckSameLength(row, "RewardRatio", c.RewardRatio.size(), "RewardCodeName",
                            c.RewardCodeName.size()) &&
            CheckAllNonNegative(row, "RewardRatio", c.RewardRatio)) {
            float total = 0.0f;
            for (float r : c.RewardRatio) total += r;
            if (!c.RewardRatio.empty() && total <= 0.0f)
                row.Error("RewardRatio", "the ratios must add up to more than 0");
            // Finite floats can still add up to infinity, and the running sums of GetChanceList
            // would then end in it.
            if (!std::isfinite(total)) row.Error("RewardRatio", "the ratios add up past the largest number");
        }
    } else if (!c.RewardRatio.empty()) {
        CheckSameLength(row, "RewardRatio", c.RewardRatio.size(), "RewardCodeName", c.RewardCodeName.size());
    }
    return c;
}

// Positions here match those of GetChanceList; merging in GetRewards can shift them.
ConfigRewardList ItemConfig::GetListReward() const {
    return ZipConfigRewards(RewardCodeName, RewardQuantity);
}

ConfigRewardList ItemConfig::GetRewards() const {
    return MergeConfigRewardRows(RewardCodeName, RewardQuantity);
}

std::vector<float> ItemConfig::GetChanceList() const {
    return RunningSums(RewardRatio);
}
