/*
 * Checks the item table loaded from a JSON fixture: lookup by resource code, the two forms of a
 * box's reward list and its chance sums. The validation test then breaks the same fixture one rule
 * at a time and expects the row and field of each fault.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/ItemSystemConfig.h"

namespace {

class ItemSystemConfigTest : public ::testing::Test {
  protected:
    // The table is loaded by the member initialiser, before SetUp runs; a failed load stops the
    // test here and prints the faults.
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    const ItemSystemConfig* cfg() const { return loaded.table.get(); }
    LoadedTable<ItemSystemConfig> loaded = LoadLiveFixture<ItemSystemConfig>("ItemSystemConfig.json");
};

TEST_F(ItemSystemConfigTest, CodeLookupTakesTheLastRow) {
    const ItemConfig* box = cfg()->GetItem(RESOURCE::GEM_BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MaxCountPerUse, 3);  // the later of the two GEM_BOX rows
    EXPECT_EQ(box->BoxElement, ELEMENT::FIRE);
    EXPECT_EQ(cfg()->GetItem(RESOURCE::DIAMOND), nullptr);
    EXPECT_EQ(ItemSystemConfig{}.GetItem(RESOURCE::GOLD), nullptr);
}

TEST_F(ItemSystemConfigTest, RewardListsKeepOrMergePositions) {
    // Taken by position, since GetItem would return the later GEM_BOX row.
    const ItemConfig& box = cfg()->ListItems[1];
    EXPECT_EQ(box.GetListReward(), (ConfigRewardList{{"GEM", 10, 0}, {"GOLD", 500, 0}, {"GEM", 30, 0}}));
    // Equal codes are added up at the place of the first one: GEM 10 + 30 = 40 stays ahead of
    // GOLD.
    EXPECT_EQ(box.GetRewards(), (ConfigRewardList{{"GEM", 40, 0}, {"GOLD", 500, 0}}));
    // Running sums, so the ratios behind them are 50, 30 and 20.
    EXPECT_EQ(box.GetChanceList(), (std::vector<float>{50, 80, 100}));
}

TEST(ItemSystemConfigValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    ExpectRefused<ItemSystemConfig>(
        "ItemSystemConfig.json",
        {
            {"ratios not parallel", [](nlohmann::json& d) { d["ListItems"][1]["RewardRatio"].erase(0); },
             "ListItems[1]", "RewardRatio"},
            {"ratios past the largest float",
             [](nlohmann::json& d) {
                 // Each value fits a float, whose limit is about 3.4e38, but the sum of 6e38 does
                 // not.
                 d["ListItems"][1]["RewardRatio"] = {3e38, 3e38, 1};
             },
             "ListItems[1]", "RewardRatio"},
            {"a usable box used zero at a time",
             [](nlohmann::json& d) { d["ListItems"][2]["MaxCountPerUse"] = 0; }, "ListItems[2]",
             "MaxCountPerUse"},
            {"a box with nothing inside",
             [](nlohmann::json& d) {
                 // All three lists are emptied together; otherwise they would no longer be
                 // parallel, which is a different fault.
                 d["ListItems"][3]["RewardCodeName"] = nlohmann::json::array();
                 d["ListItems"][3]["RewardQuantity"] = nlohmann::json::array();
                 d["ListItems"][3]["RewardRatio"] = nlohmann::json::array();
             },
             "ListItems[3]", "RewardCodeName"},
            {"a reward that is no member",
             [](nlohmann::json& d) { d["ListItems"][2]["RewardCodeName"][1] = "ICE_POINT"; }, "ListItems[2]",
             "RewardCodeName[1]"},
            {"the NONE resource", [](nlohmann::json& d) { d["ListItems"][0]["CodeName"] = "NONE"; },
             "ListItems[0]", "CodeName"},
        });
}

}  // namespace
