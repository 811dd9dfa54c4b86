#include "game/config/ConfigReward.h"

void MergeConfigReward(ConfigRewardList& list, const ConfigReward& reward) {
    ConfigReward* match = nullptr;
    if (reward.Parameter != 0) {
        // With a parameter: the first entry of that code and the same parameter.
        for (ConfigReward& r : list)
            if (r.CodeName == reward.CodeName && r.Parameter == reward.Parameter) {
                match = &r;
                break;
            }
    } else {
        // Without one: the last entry of that code, whatever its parameter.
        for (ConfigReward& r : list)
            if (r.CodeName == reward.CodeName) match = &r;
    }
    if (match)
        match->Quantity += reward.Quantity;
    else
        list.push_back(reward);
}

void MergeConfigRewards(ConfigRewardList& list, const ConfigRewardList& more) {
    for (const ConfigReward& r : more) MergeConfigReward(list, r);
}

ConfigRewardList ScaleConfigRewards(ConfigRewardList list, std::int64_t factor) {
    for (ConfigReward& r : list) r.Quantity *= factor;
    return list;
}
