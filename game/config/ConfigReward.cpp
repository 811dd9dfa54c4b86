#include "game/config/ConfigReward.h"

void MergeConfigReward(ConfigRewardList& list, const ConfigReward& reward) {
    for (ConfigReward& r : list) {
        if (r.CodeName == reward.CodeName && r.Parameter == reward.Parameter) {
            r.Quantity += reward.Quantity;
            return;
        }
    }
    list.push_back(reward);
}

void MergeConfigRewards(ConfigRewardList& list, const ConfigRewardList& more) {
    for (const ConfigReward& r : more) MergeConfigReward(list, r);
}

ConfigRewardList ScaleConfigRewards(ConfigRewardList list, std::int64_t factor) {
    for (ConfigReward& r : list) r.Quantity *= factor;
    return list;
}
