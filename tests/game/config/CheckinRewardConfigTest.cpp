/*
 * Checks that check-in rewards are looked up by day position within separate series, and that
 * tables with unusable series are refused. The lookups share one loaded fixture; each refusal case
 * changes a table and names the field where the fault must appear.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/CheckinRewardConfig.h"

namespace {

TEST(CheckinRewardConfig, DaysAreReadByPositionInsideTheirSeries) {
    auto loaded = LoadLiveFixture<CheckinRewardConfig>("CheckinRewardConfig.json");
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    const CheckinRewardConfig& cfg = *loaded.table;
    EXPECT_EQ(cfg.GetDailyReward(2), (ConfigReward{"EVO_STONE", 5, 0}));
    // Days count from 0 and the daily series holds three. Day 3 gives no reward and does not wrap
    // to day 0, so the caller has to bring the day into range.
    EXPECT_FALSE(cfg.GetDailyReward(3).has_value());
    EXPECT_FALSE(cfg.GetNewbieReward(-1).has_value());
    EXPECT_EQ(cfg.GetNewbieReward(1), (ConfigReward{"RARE_HERO_BOX", 1, 0}));
    EXPECT_EQ(cfg.GetReturnPlayerReward(0), (ConfigReward{"GEM", 200, 0}));
    EXPECT_EQ(cfg.GetNewbieEventReward(2), (ConfigReward{"EPIC_HERO_BOX", 1, 0}));
}

TEST(CheckinRewardConfigValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    ExpectRefused<CheckinRewardConfig>(
        "CheckinRewardConfig.json",
        {
            {"an empty daily cycle",
             [](nlohmann::json& d) {
                 // Both arrays are emptied so that they stay parallel and the empty cycle itself
                 // is the fault.
                 d["DailyRewardCodeName"] = nlohmann::json::array();
                 d["DailyRewardQuantity"] = nlohmann::json::array();
             },
             "", "DailyRewardCodeName"},
            {"quantities not parallel", [](nlohmann::json& d) { d["NewbieQuantity"].push_back(5); }, "",
             "NewbieQuantity"},
            {"a day paying nothing", [](nlohmann::json& d) { d["ReturnPlayerQuantity"][0] = 0; }, "",
             "ReturnPlayerQuantity[0]"},
            {"more event days than claim bits",
             [](nlohmann::json& d) {
                 // Code names and quantities grow together, so only the number of days breaks the
                 // rule.
                 for (int i = 0; i < 30; ++i) {
                     d["NewbieEventCodename"].push_back("GEM");
                     d["NewbieEventQuantity"].push_back(1);
                 }
             },
             "", "NewbieEventCodename"},
        });
}

}  // namespace
