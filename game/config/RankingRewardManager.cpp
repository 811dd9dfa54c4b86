/*
 * Loads four parallel reward lists and finds the band a player belongs to. GetRankingIndex
 * searches listRanking1 alone, and its result is meant as a position in whichever list
 * GetRankingByType returns. That works only while the lists have equal lengths and fall in
 * Percent, which Validate checks.
 */
#include "game/config/RankingRewardManager.h"

#include <fmt/format.h>

#include "game/config/ConfigReader.h"

std::unique_ptr<RankingRewardManager> RankingRewardManager::Load(ConfigObject& root) {
    auto cfg = std::make_unique<RankingRewardManager>();
    // Pairs each key with the address of its member so that one loop fills them all. A list added
    // here must also be added to the table in Validate.
    const std::pair<const char*, std::vector<RankingRewardConfig>*> lists[] = {
        {"listRanking1", &cfg->listRanking1},
        {"listRanking2", &cfg->listRanking2},
        {"listRanking3", &cfg->listRanking3},
        {"listRanking4", &cfg->listRanking4}};
    for (const auto& [name, list] : lists) {
        *list = root.GetRows(name, RankingRewardConfig::Read);
        if (root.Has(name)) root.RequireNotEmpty(name, list->size());
    }
    return cfg;
}

void RankingRewardManager::Validate(ConfigReader& reader) const {
    const std::pair<const char*, const std::vector<RankingRewardConfig>*> lists[] = {
        {"listRanking1", &listRanking1},
        {"listRanking2", &listRanking2},
        {"listRanking3", &listRanking3},
        {"listRanking4", &listRanking4}};
    for (const auto& [name, list] : lists) {
        if (list->size() != listRanking1.size())
            reader.Error("", name,
                         fmt::format("has {} rows, but listRanking1 has {}; a position found in listRanking1 "
                                     "is used in every list",
                                     list->size(), listRanking1.size()));
        // Starts at 1 so that a previous row exists. Equal neighbours pass.
        for (std::size_t i = 1; i < list->size(); ++i)
            if ((*list)[i].Percent > (*list)[i - 1].Percent)
                reader.Error(ConfigReader::RowName("", name, i), "Percent",
                             fmt::format("{} is above the {} of the row before; rows go in falling order",
                                         (*list)[i].Percent, (*list)[i - 1].Percent));
    }
}

const std::vector<RankingRewardConfig>& RankingRewardManager::GetRankingByType(int type) const {
    switch (type) {
        case 0:
            return listRanking1;
        case 1:
            return listRanking2;
        case 2:
            return listRanking3;
        default:
            return listRanking4;
    }
}

// Falling order makes the first match the highest band reached. With Percent 90, 50, 10, a value
// of 60 gives 1, while 5 matches nothing and gives the last position, 2.
int RankingRewardManager::GetRankingIndex(float value) const {
    for (std::size_t i = 0; i < listRanking1.size(); ++i)
        if (listRanking1[i].Percent <= value) return static_cast<int>(i);
    return static_cast<int>(listRanking1.size()) - 1;
}
