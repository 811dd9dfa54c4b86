/*
 * Reads and checks one reward band of a ranking, and turns its two parallel arrays into a merged
 * reward list.
 */
#include "game/config/RankingRewardConfig.h"

#include "game/config/ConfigReader.h"
#include "game/config/LiveConfigChecks.h"
#include "game/config/LiveRewardRows.h"

RankingRewardConfig RankingRewardConfig::Read(ConfigObject& row) {
    RankingRewardConfig r;
    row.Field("Percent", r.Percent);
    r.RewardCodeName = row.GetRewardCodes("RewardCodeName");
    row.Field("RewardQuantity", r.RewardQuantity);
    row.Field("Type", r.Type, 0);
    // Both ends are allowed. A last band at 0 matches every value from 0 up, so nobody has to fall
    // through the table.
    if (r.Percent < 0.0f || r.Percent > 100.0f)
        row.Error("Percent", "must be a share of players from 0 to 100");
    row.RequireNotEmpty("RewardCodeName", r.RewardCodeName.size());
    CheckRewardArrays(row, "RewardCodeName", r.RewardCodeName.size(), "RewardQuantity", r.RewardQuantity);
    return r;
}

ConfigRewardList RankingRewardConfig::GetRewards() const {
    return MergeConfigRewardRows(RewardCodeName, RewardQuantity);
}
