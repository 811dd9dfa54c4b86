#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO_BOX_TYPE.h"
#include "game/config/enums/RESOURCE.h"

class ConfigObject;

// How the inventory treats one resource: whether it can be used, how many
// at once, and for boxes the reward table (random by RewardRatio, or one
// entry chosen by the player).
class ItemConfig {
  public:
    RESOURCE CodeName = RESOURCE::NONE;
    bool Useable = false;
    int MaxCountPerUse = 0;
    bool IsRandom = false;
    bool Selectable = false;
    std::vector<std::string> RewardCodeName;
    std::vector<std::int64_t> RewardQuantity;
    std::vector<float> RewardRatio;
    int Duration = 0;  // seconds of a ticket's effect; above 0 marks a timed item
    HERO_BOX_TYPE BoxRarity = HERO_BOX_TYPE::NONE;
    ELEMENT BoxElement = ELEMENT::NONE;

    // Reads one row of ItemSystemConfig.ListItems and checks it.
    static ItemConfig Read(ConfigObject& row);

    // One reward per table position, in order, not merged.
    ConfigRewardList GetListReward() const;
    // The same with entries of equal code name merged.
    ConfigRewardList GetRewards() const;
    // Running sums of RewardRatio.
    std::vector<float> GetChanceList() const;
};
