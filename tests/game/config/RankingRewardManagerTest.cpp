/*
 * Checks RankingRewardManager on a small fixture table: how a share maps to a band, how a type
 * picks its list, how rewards are merged, and which broken copies are refused. The fixture class
 * loads the table anew for each TEST_F and stops a test in SetUp if that fails.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/RankingRewardManager.h"

namespace {

class RankingRewardManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    const RankingRewardManager* cfg() const { return loaded.table.get(); }
    LoadedTable<RankingRewardManager> loaded =
        LoadLiveFixture<RankingRewardManager>("RankingRewardManager.json");
};

TEST_F(RankingRewardManagerTest, IndexIsTheFirstBandAtOrBelowTheShare) {
    // Percents 90, 50, 10.
    const struct {
        // 89.9 misses the band at 90 and takes the next one, 50, so its index is 1. 5 and 0 lie
        // below the lowest band and still get the last index, 2, so the result can be used on the
        // list directly.
        float value;
        int index;
    } cases[] = {{100.0f, 0}, {90.0f, 0}, {89.9f, 1}, {60.0f, 1},
                 {50.0f, 1},  {10.0f, 2}, {5.0f, 2},  {0.0f, 2}};
    for (const auto& c : cases) EXPECT_EQ(cfg()->GetRankingIndex(c.value), c.index) << c.value;
}

TEST_F(RankingRewardManagerTest, TypeSelectsItsList) {
    EXPECT_EQ(cfg()->GetRankingByType(0)[0].RewardQuantity[0], 500);
    EXPECT_EQ(cfg()->GetRankingByType(1)[0].RewardQuantity[0], 600);
    EXPECT_EQ(cfg()->GetRankingByType(2)[0].RewardQuantity[0], 700);
    EXPECT_EQ(cfg()->GetRankingByType(3)[0].RewardQuantity[0], 800);
    // A type above 3 falls back to the list of type 3.
    EXPECT_EQ(cfg()->GetRankingByType(17)[0].RewardQuantity[0], 800);
}

TEST_F(RankingRewardManagerTest, RewardsMergeEqualCodeNames) {
    // Each code name appears once with its quantities added up, and the list comparison fixes the
    // order too.
    ConfigRewardList want = {{"GEM", 600, 0}, {"GOLD", 1000, 0}};
    EXPECT_EQ(cfg()->listRanking1[0].GetRewards(), want);
}

TEST(RankingRewardManagerValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    ExpectRefused<RankingRewardManager>(
        "RankingRewardManager.json",
        {
            {"a list of another length", [](nlohmann::json& d) { d["listRanking3"].erase(2); }, "",
             "listRanking3"},
            {"bands out of order", [](nlohmann::json& d) { d["listRanking1"][2]["Percent"] = 70; },
             "listRanking1[2]", "Percent"},
            {"an empty list",
             [](nlohmann::json& d) {
                 // The four lists are emptied together so that their lengths still agree; the
                 // fault is then the emptiness, reported at the first list.
                 for (const char* k : {"listRanking1", "listRanking2", "listRanking3", "listRanking4"})
                     d[k] = nlohmann::json::array();
             },
             "", "listRanking1"},
            {"quantities not parallel",
             [](nlohmann::json& d) { d["listRanking1"][0]["RewardQuantity"].erase(0); }, "listRanking1[0]",
             "RewardQuantity"},
        });
}

}  // namespace
