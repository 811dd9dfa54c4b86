#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ConfigObject;
class ConfigReader;

// One milestone of a return reward: every full MilestoneLength stages past
// StageMilestone add MilestoneReward.
struct ReturnRewardStageMilestone {
    int StageMilestone = 0;
    int MilestoneLength = 1;
    std::int64_t MilestoneReward = 0;
};

struct ReturnRewardCoefficient {
    std::int64_t MinReward = 0;
    std::vector<ReturnRewardStageMilestone> MilestoneReward;

    // MinReward plus, for each milestone, MilestoneReward x ((stage -
    // StageMilestone) / MilestoneLength, integer division) when that is not
    // negative. A milestone with a length of 0 or less adds nothing.
    std::int64_t Calculate(int currentStage) const;
};

// Base amounts of the return (prestige) reward by the current stage: gold,
// the points of the zone's own element and those of every other element.
// The return popup scales them by CampaignConfig's percentages.
class ReturnRewardData {
  public:
    ReturnRewardCoefficient GoldRewardCoefficient;
    ReturnRewardCoefficient MainElementRewardCoefficient;
    ReturnRewardCoefficient SubElementRewardCoefficient;

    static std::unique_ptr<ReturnRewardData> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
