#pragma once

#include <memory>
#include <vector>

#include "game/config/RankingRewardConfig.h"

class ConfigObject;
class ConfigReader;

// Reward tables of the four ranking types (0, 1, 2 for the newbie groups of
// 3, 6 and 9 days, 3 for any other ranking), rows in falling Percent order.
// A position found in listRanking1 is used in every list, so they run in
// parallel.
class RankingRewardManager {
  public:
    std::vector<RankingRewardConfig> listRanking1;
    std::vector<RankingRewardConfig> listRanking2;
    std::vector<RankingRewardConfig> listRanking3;
    std::vector<RankingRewardConfig> listRanking4;

    static std::unique_ptr<RankingRewardManager> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // listRanking1..3 for 0..2, listRanking4 for any other type.
    const std::vector<RankingRewardConfig>& GetRankingByType(int type) const;
    // First position of listRanking1 whose Percent is at or below `value`;
    // the last position when none is (-1 only for an empty list).
    int GetRankingIndex(float value) const;
};
