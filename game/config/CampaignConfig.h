#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/config/enums/ZONE.h"

class ConfigObject;
class ConfigReader;

// Campaign values: stage time, the return (prestige) reward percentages by
// zone progress, the player level that opens each zone and the zone
// unlock rewards.
class CampaignConfig {
  public:
    // Seconds a stage may last before it is lost.
    int StageTime = 0;
    // Progress thresholds in percent, ascending; the four arrays are parallel.
    std::vector<float> ReturnProgress;
    std::vector<float> RewardPercent;
    std::vector<float> GoldPercent;
    std::vector<float> ElementPoint;
    // Player level that opens each zone (index zone - 1).
    std::vector<int> ZoneRequirePlayerLevel;
    std::map<ZONE, std::vector<std::string>> dicRewardCodename;
    std::map<ZONE, std::vector<int>> dicRewardAmount;

    // Carried by the table; no feature reads them.
    int StageToMiniboss = 0;
    int WavePerStage = 0;
    int StageMinusWhenLose = 0;
    std::vector<int> EventTime;
    std::vector<float> EventTimeBonus;
    int MinStageReturn = 0;
    int ReturnCooldown = 0;
    std::vector<ZONE> ZoneList;
    std::vector<int> ZoneMaxStage;

    // RewardPercent of the last threshold at or below the progress; at or
    // above every threshold the last entry. Below the first threshold the
    // first entry (there is no earlier one to give); 0 without entries.
    float GetReturnPercent(float progressPercent) const;
    // The zone's unlock rewards in authored order (not merged); nullopt for a
    // zone without rewards.
    std::optional<ConfigRewardList> GetReward(ZONE zone) const;

    static std::unique_ptr<CampaignConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
