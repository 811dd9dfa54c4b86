/*
 * Checks the reward for reaching a level: a fixed list first, then a repeating cycle whose
 * loopable entries grow, with a special reward at levels 100 and 200. Broken tables must be
 * refused at load.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/LevelUpRewardConfig.h"

namespace {

TEST(LevelUpRewardConfigTest, FirstLevelsThenTheGrowingCycleAndEveryHundredth) {
    // Five first levels; a cycle of GOLD 1000 (loopable, +100 a cycle), GEM 5, STAR_POINT 7.
    CheckedTable<LevelUpRewardConfig> loaded("LevelUpRewardConfig.json",
                                             CampaignFixture("LevelUpRewardConfig.json"));
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    struct Case {
        int level;
        ConfigReward reward;
    } cases[] = {
        {1, {"GEM", 10, 0}},
        {5, {"GOLD", 50, 0}},
        {6, {"GOLD", 1000, 0}},
        {7, {"GEM", 5, 0}},
        {8, {"STAR_POINT", 7, 0}},
        {9, {"GOLD", 1100, 0}},
        {10, {"GEM", 5, 0}},  // GEM is not loopable
        {99, {"GOLD", 1000 + 100 * 31, 0}},
        {100, {"LEGEND_HERO_BOX", 1, 0}},
        {200, {"LEGEND_HERO_BOX", 1, 0}},
    };
    // The cycle starts at level 6 and is three long. Level 9 is 3 past the start, so one full
    // cycle adds 100 to 1000; level 99 is 93 past it, so 31 cycles give 4100. Level 100 would fall
    // on GEM, but the special reward takes precedence.
    for (const Case& c : cases) {
        auto got = loaded.table->GetLevelReward(c.level);
        ASSERT_TRUE(got) << c.level;
        EXPECT_EQ(*got, c.reward) << c.level;
    }
    // Levels below 1 have no reward and give an empty optional.
    EXPECT_FALSE(loaded.table->GetLevelReward(0));
    EXPECT_FALSE(loaded.table->GetLevelReward(-4));
}

TEST(LevelUpRewardConfigTest, BrokenTablesAreRefused) {
    using nlohmann::json;
    ExpectEachRefused<LevelUpRewardConfig>(
        "LevelUpRewardConfig.json", CampaignFixture("LevelUpRewardConfig.json"),
        {
            {"no cycle",
             [](json& d) {
                 // Both lists are emptied so that they stay parallel and the empty cycle itself is
                 // refused.
                 d["ListLoopReward"] = json::array();
                 d["ListLoopBaseQuantity"] = json::array();
             },
             "", "ListLoopReward"},
            {"quantities not parallel", [](json& d) { d["ListFirstQuantity"].erase(4); }, "",
             "ListFirstQuantity"},
            {"an unknown code name", [](json& d) { d["ListLoopReward"][1] = "GEMS"; }, "",
             "ListLoopReward[1]"},
            {"a missing special reward", [](json& d) { d.erase("SpecialRewardCodeName"); }, "",
             "SpecialRewardCodeName"},
        });
}

}  // namespace
