/*
 * Checks the commander table: stats and costs by level, the chance list and the validation. Setup
 * loads the same fixture twice, once with validation to confirm that its empty stat array is
 * refused, and once field by field for the lookups, which need that empty array. The refusal test
 * fills the array first, so that its starting table no longer has this fault.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/CommanderSystem.h"

namespace {

class CommanderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This copy serves only the check at the end of setup and is dropped there; the tests read
        // cfg.
        CheckedTable<CommanderSystem> loaded("CommanderSystem.json", CampaignFixture("CommanderSystem.json"));
        // CritDmg is empty on purpose, which validation refuses; read the fields only.
        cfg = LoadFields<CommanderSystem>(CampaignFixture("CommanderSystem.json"));
        ASSERT_NE(cfg, nullptr);
        EXPECT_TRUE(loaded.HasError("", "CritDmg"));
    }
    std::unique_ptr<CommanderSystem> cfg;
};

TEST_F(CommanderSystemTest, LevelLReadsEntryLMinusOneAndTheLastEntryBeyond) {
    // ATK has ten entries 1..10.
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::ATK, 1), 1.0f);
    // Levels count from 1, so level 10 reads index 9, the last entry, and level 15 gets the same
    // value.
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::ATK, 10), 10.0f);
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::ATK, 15), 10.0f);
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::DEF, 7), 0.5f);
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::DMG_REDUCE, 2), 0.1f);  // DmgReduction
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::CRIT_DMG, 3), 0.0f);    // empty array
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::NONE, 3), 0.0f);
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::TOTAL, 3), 0.0f);
    EXPECT_EQ(cfg->GetExpByLevel(1), 10);
    EXPECT_EQ(cfg->GetExpByLevel(12), 100);
    EXPECT_EQ(cfg->GetBreakCostByLevel(3), 5);
    // Costs follow the same rule: level 30 still pays the last entry.
    EXPECT_EQ(cfg->GetBreakCostByLevel(30), 5);
    EXPECT_FLOAT_EQ(cfg->GetTotalExtraStat(4), 6.0f);
    EXPECT_EQ(cfg->GetRedistributeCost(3), 50);
}

TEST_F(CommanderSystemTest, NoCommanderBelowLevelOne) {
    EXPECT_FLOAT_EQ(cfg->GetStatByLevel(STAT_TYPE::ATK, 0), 0.0f);
    // Exp falls back to an unreachable amount where stats and costs fall back to 0, so a level
    // below 1 can't be completed for free.
    EXPECT_EQ(cfg->GetExpByLevel(0), 999999);
    EXPECT_EQ(cfg->GetBreakCostByLevel(-2), 0);
    EXPECT_FLOAT_EQ(cfg->GetTotalExtraStat(0), 0.0f);
}

TEST_F(CommanderSystemTest, ChanceListIsTheRunningSumOfTheWeights) {
    // Weights of 60, 30 and 10 give 60, 60 + 30 = 90 and 90 + 10 = 100.
    EXPECT_EQ(cfg->GetListChance(), (std::vector<float>{60, 90, 100}));
}

TEST(CommanderSystemValidation, BrokenTablesAreRefused) {
    using nlohmann::json;
    json good = CampaignFixture("CommanderSystem.json");
    // Without a value here each copy would carry the fault that setup expects, whatever its own
    // edit does.
    good["CritDmg"] = json::array({1});
    ExpectEachRefused<CommanderSystem>(
        "CommanderSystem.json", good,
        {
            {"a level that needs no exp", [](json& d) { d["ExpNeed"][3] = 0; }, "", "ExpNeed[3]"},
            {"weights not one per factor", [](json& d) { d["ExpChance"].erase(2); }, "", "ExpChance"},
            {"weights past the largest float",
             [](json& d) {
                 // Each weight fits a float, but 3e38 + 3e38 is past the largest float of about
                 // 3.4e38, so the running sum would become infinite.
                 d["ExpChance"] = {3e38, 3e38, 1};
             },
             "", "ExpChance"},
            {"too few styles", [](json& d) { d["ColorByChance"].erase(2); }, "", "ColorByChance"},
            {"an asset per commander", [](json& d) { d["CommanderAnimations"].erase(2); }, "",
             "CommanderAnimations"},
            {"free level-ups", [](json& d) { d["LevelUpCost"] = 0; }, "", "LevelUpCost"},
        });
}

}  // namespace
