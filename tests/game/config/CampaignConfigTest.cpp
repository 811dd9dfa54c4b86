/*
 * Checks the campaign table and the reward formula for returning. The lookup tests read a small
 * fixture field by field, since its first threshold is one that validation refuses, and some of
 * them then remove entries to reach the empty cases. The refusal test repairs that threshold
 * first, breaks one copy per case and finally loads the repaired table as a control. The formula
 * is tested on coefficients built by hand, and the shipped reward table is loaded with full
 * validation.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ReturnRewardData.h"

namespace {

TEST(CampaignConfigTest, ReturnPercentTakesTheLastThresholdAtOrBelowTheProgress) {
    // Thresholds 20, 50, 80 -> 25, 50, 100. The fixture starts at 20, so
    // progress below it has no earlier entry: it gets the first one.
    auto cfg = LoadFields<CampaignConfig>(CampaignFixture("CampaignConfig.json"));
    ASSERT_NE(cfg, nullptr);
    struct Case {
        // A percent holds until the next threshold is reached: 49.9 still gives 25, 50 gives 50,
        // and 79 stays at 50 until 80 gives 100.
        float progress, percent;
    } cases[] = {{5, 25},  {0, 25},  {-3, 25},  {20, 25},  {49.9f, 25},
                 {50, 50}, {79, 50}, {80, 100}, {100, 100}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(cfg->GetReturnPercent(c.progress), c.percent) << c.progress;
    // The thresholds stay while their percents go, so a threshold still matches 50 but has no
    // percent to read; the answer must be 0.
    cfg->RewardPercent.clear();
    EXPECT_FLOAT_EQ(cfg->GetReturnPercent(50), 0.0f);
}

TEST(CampaignConfigTest, ZoneRewardsInAuthoredOrderWithoutMerging) {
    auto cfg = LoadFields<CampaignConfig>(CampaignFixture("CampaignConfig.json"));
    ASSERT_NE(cfg, nullptr);
    auto wood = cfg->GetReward(ZONE::WOOD);
    ASSERT_TRUE(wood);
    // The two GEM entries stay apart as 100 and 50, so a reader must not expect one entry per code
    // name.
    EXPECT_EQ(*wood, (ConfigRewardList{{"SAKURA", 1, 0}, {"GEM", 100, 0}, {"GEM", 50, 0}}));
    // Only the code names of the zone go, its amounts stay; amounts alone do not make a reward.
    cfg->dicRewardCodename.erase(ZONE::FIRE);
    EXPECT_FALSE(cfg->GetReward(ZONE::FIRE));
    EXPECT_FALSE(cfg->GetReward(ZONE::NONE));
}

TEST(CampaignConfigTest, BrokenTablesAreRefused) {
    using nlohmann::json;
    json good = CampaignFixture("CampaignConfig.json");
    good["ReturnProgress"][0] = 0;  // the shipped rule: the first threshold covers every progress
    // A fault inside a zone is named by the field, a dot and the zone, with an index where one
    // entry is wrong. The falling threshold is 40, placed after 50.
    ExpectEachRefused<CampaignConfig>(
        "CampaignConfig.json", good,
        {
            {"first threshold above 0", [](json& d) { d["ReturnProgress"][0] = 5; }, "", "ReturnProgress[0]"},
            {"thresholds that fall", [](json& d) { d["ReturnProgress"][2] = 40; }, "", "ReturnProgress[2]"},
            {"percent tables not parallel", [](json& d) { d["GoldPercent"].erase(0); }, "", "GoldPercent"},
            {"a zone without rewards", [](json& d) { d["dicRewardCodename"].erase("WATER"); }, "",
             "dicRewardCodename.WATER"},
            {"an unknown code name", [](json& d) { d["dicRewardCodename"]["FIRE"][0] = "GOLDD"; }, "",
             "dicRewardCodename.FIRE[0]"},
            {"quantities not parallel", [](json& d) { d["dicRewardAmount"]["WOOD"].erase(2); }, "",
             "dicRewardAmount.WOOD"},
            {"an unknown zone", [](json& d) { d["dicRewardAmount"]["EARTH"] = json::array({1}); }, "",
             "dicRewardAmount.EARTH"},
            {"a level per zone", [](json& d) { d["ZoneRequirePlayerLevel"].erase(3); }, "",
             "ZoneRequirePlayerLevel"},
            // Counts a reader divides by and lists it indexes.
            {"no waves", [](json& d) { d["WavePerStage"] = 0; }, "", "WavePerStage"},
            {"negative waves", [](json& d) { d["WavePerStage"] = -3; }, "", "WavePerStage"},
            {"waves left out", [](json& d) { d.erase("WavePerStage"); }, "", "WavePerStage"},
            {"a mini-boss every 0 stages", [](json& d) { d["StageToMiniboss"] = 0; }, "", "StageToMiniboss"},
            {"no zones", [](json& d) { d["ZoneList"] = json::array(); }, "", "ZoneList"},
            {"a zone twice", [](json& d) { d["ZoneList"][3] = "THUNDER"; }, "", "ZoneList[3]"},
            {"zone caps not parallel", [](json& d) { d["ZoneMaxStage"].erase(0); }, "", "ZoneMaxStage"},
            {"an hour past the day", [](json& d) { d["EventTime"][1] = 24; }, "", "EventTime[1]"},
        });
    // The unbroken table must load, which shows that each refusal above comes from its own edit
    // and not from the starting table.
    CheckedTable<CampaignConfig> loaded("CampaignConfig.json", good);
    EXPECT_NE(loaded.table, nullptr) << loaded.Faults();
}

TEST(ReturnRewardDataTest, MilestonesAddWholeStepsPastTheirStage) {
    ReturnRewardCoefficient c;
    c.MinReward = 500;
    // Each entry works as a start stage, a step length and an amount paid per whole step past the
    // start.
    c.MilestoneReward = {{100, 50, 1000}, {300, 10, 7}};
    struct Case {
        int stage;
        long long amount;
    } cases[] = {{1, 500}, {149, 500}, {150, 1500}, {200, 2500}, {320, 500 + 4000 + 14}};
    // Steps are whole: stage 149 is 49 past 100 and adds nothing, stage 150 adds 1000. At 320 the
    // first milestone gives 220 / 50 = 4 steps, or 4000, and the second 20 / 10 = 2 steps, or 14,
    // on top of the minimum of 500.
    for (const Case& k : cases) EXPECT_EQ(c.Calculate(k.stage), k.amount) << k.stage;

    // A huge milestone reward at a far stage saturates instead of overflowing.
    ReturnRewardCoefficient huge;
    huge.MinReward = 1;
    // The amount is 2 to the power of 62, so two steps already exceed the 64-bit range, and stage
    // 2000000000 has that many steps of 1.
    huge.MilestoneReward = {{0, 1, 4611686018427387904LL}};
    EXPECT_EQ(huge.Calculate(2000000000), INT64_MAX);
}

TEST(ReturnRewardDataTest, ShippedTableLoads) {
    CheckedTable<ReturnRewardData> loaded("ReturnRewardData.json", ShippedTable("ReturnRewardData.json"));
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    // Warnings do not stop a table from loading, so they are checked separately.
    EXPECT_TRUE(loaded.reader.Warnings().empty());
    // The first return (stage 40, full progress) pays enough wood points for
    // the first-upgrade tutorial, which waits for more than 5000.
    EXPECT_GT(loaded.table->SubElementRewardCoefficient.Calculate(40), 5000);
}

}  // namespace
