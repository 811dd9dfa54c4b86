#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"

class ConfigObject;
class ConfigReader;

// Check-in rewards, one entry per day: the endless daily cycle, the new
// player's series, the returned player's series and the newbie event's days.
class CheckinRewardConfig {
  public:
    std::vector<std::string> DailyRewardCodeName;
    std::vector<std::int64_t> DailyRewardQuantity;
    std::vector<std::string> NewbieCodeName;
    std::vector<std::int64_t> NewbieQuantity;
    std::vector<std::string> ReturnPlayerCodeName;
    std::vector<std::int64_t> ReturnPlayerQuantity;
    std::vector<std::string> NewbieEventCodename;
    std::vector<std::int64_t> NewbieEventQuantity;

    static std::unique_ptr<CheckinRewardConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // The reward of day `day` (from 0) of each series; nullopt outside it.
    std::optional<ConfigReward> GetDailyReward(int day) const;
    std::optional<ConfigReward> GetNewbieReward(int day) const;
    std::optional<ConfigReward> GetReturnPlayerReward(int day) const;
    std::optional<ConfigReward> GetNewbieEventReward(int day) const;
};
