#include "game/config/ItemConfig.h"

#include <cmath>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/LiveRewardRows.h"

ItemConfig ItemConfig::Read(ConfigObject& row) {
    ItemConfig c;
    c.CodeName = row.Get<RESOURCE>("CodeName");
    c.Useable = row.Get<bool>("Useable");
    c.MaxCountPerUse = row.Get<int>("MaxCountPerUse", 0);
    c.IsRandom = row.Get<bool>("IsRandom", false);
    c.Selectable = row.Get<bool>("Selectable", false);
    // Items that only inform (currencies, points) carry no reward table.
    if (row.Has("RewardCodeName")) c.RewardCodeName = row.GetRewardCodes("RewardCodeName");
    c.RewardQuantity = row.GetArray<std::int64_t>("RewardQuantity", {});
    c.RewardRatio = row.GetArray<float>("RewardRatio", {});
    c.Duration = row.Get<int>("Duration", 0);
    c.BoxRarity = row.Get<HERO_BOX_TYPE>("BoxRarity", HERO_BOX_TYPE::NONE);
    c.BoxElement = row.Get<ELEMENT>("BoxElement", ELEMENT::NONE);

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
        if (CheckSameLength(row, "RewardRatio", c.RewardRatio.size(), "RewardCodeName",
                            c.RewardCodeName.size()) &&
            CheckAllNonNegative(row, "RewardRatio", c.RewardRatio)) {
            float total = 0.0f;
            for (float r : c.RewardRatio) total += r;
            if (!c.RewardRatio.empty() && total <= 0.0f)
                row.Error("RewardRatio", "the ratios must add up to more than 0");
            if (!std::isfinite(total)) row.Error("RewardRatio", "the ratios add up past the largest number");
        }
    } else if (!c.RewardRatio.empty()) {
        CheckSameLength(row, "RewardRatio", c.RewardRatio.size(), "RewardCodeName", c.RewardCodeName.size());
    }
    return c;
}

ConfigRewardList ItemConfig::GetListReward() const {
    return ZipConfigRewards(RewardCodeName, RewardQuantity);
}

ConfigRewardList ItemConfig::GetRewards() const {
    return MergeConfigRewardRows(RewardCodeName, RewardQuantity);
}

std::vector<float> ItemConfig::GetChanceList() const {
    return RunningSums(RewardRatio);
}
