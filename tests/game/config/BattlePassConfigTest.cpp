/*
 * Checks how the battle pass table answers for levels and actions it does not hold, and which
 * faults make it refused. A fixture table is loaded as a member of the test class, and setup stops
 * the test with the list of faults if loading failed. The lookups then run on that table, or on a
 * changed copy where a test needs arrays of unequal length. The last test breaks the table one way
 * at a time and expects the fault at a given field.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/BattlePassConfig.h"

namespace {

class BattlePassConfigTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    // Borrowed from loaded, which keeps the table alive for the whole test.
    const BattlePassConfig* cfg() const { return loaded.table.get(); }
    LoadedTable<BattlePassConfig> loaded = LoadLiveFixture<BattlePassConfig>("BattlePassConfig.json");
};

TEST_F(BattlePassConfigTest, ExpNeedOutsideTheTableIsOutOfReach) {
    // The entries cover levels 0 to 2, so level 3 is the maximum and has no entry of its own.
    EXPECT_EQ(cfg()->GetMaxLevel(), 3);
    EXPECT_EQ(cfg()->GetExpNeed(0), 100);
    EXPECT_EQ(cfg()->GetExpNeed(2), 200);  // the last level
    // The last entry is not repeated past the end, as that would let exp carry a player beyond the
    // maximum level.
    EXPECT_EQ(cfg()->GetExpNeed(3), 9999999);
    EXPECT_EQ(cfg()->GetExpNeed(-1), 9999999);
}

TEST_F(BattlePassConfigTest, ExpByActionTakesTheFirstEntryAndNothingForUnlisted) {
    EXPECT_EQ(cfg()->GetExpByAction(QUEST_ACTION::COMPLETE_DAILY_QUEST), 20);  // not the later 99
    EXPECT_EQ(cfg()->GetExpByAction(QUEST_ACTION::ELEMENT_BATTLE), 15);
    // An action the pass does not list earns nothing (not the first entry's points).
    EXPECT_EQ(cfg()->GetExpByAction(QUEST_ACTION::STAGE_COMPLETE), 0);
    EXPECT_EQ(cfg()->GetExpByAction(QUEST_ACTION::NONE), 0);
}

TEST_F(BattlePassConfigTest, LevelRewardsExistOnlyInsideTheirArrays) {
    EXPECT_EQ(cfg()->GetNormalReward(1), (ConfigReward{"GEM", 50, 0}));
    EXPECT_EQ(cfg()->GetPremiumReward(2), (ConfigReward{"LEGEND_HERO_BOX", 1, 0}));
    EXPECT_FALSE(cfg()->GetNormalReward(3).has_value());
    EXPECT_FALSE(cfg()->GetPremiumReward(-1).has_value());

    // A quantity array shorter than its code names bounds the level too.
    BattlePassConfig partial = *cfg();
    // Level 2 keeps its code name but loses its quantity, so it has no reward, while level 1 still
    // has both halves.
    partial.PremiumQuantity.pop_back();
    EXPECT_FALSE(partial.GetPremiumReward(2).has_value());
    EXPECT_TRUE(partial.GetPremiumReward(1).has_value());
}

TEST(BattlePassConfigValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    // These faults lie in fields of the table itself, so the expected row is empty and the field
    // carries the index.
    ExpectRefused<BattlePassConfig>(
        "BattlePassConfig.json",
        {
            {"a level that needs no exp", [](nlohmann::json& d) { d["ExpPerLevel"][1] = 0; }, "",
             "ExpPerLevel[1]"},
            {"points not parallel to actions", [](nlohmann::json& d) { d["Points"].erase(2); }, "", "Points"},
            {"an action that is no member", [](nlohmann::json& d) { d["Actions"][1] = "WIN_BATTLE"; }, "",
             "Actions[1]"},
            {"a level without free reward", [](nlohmann::json& d) { d["FreeReward"].erase(2); }, "",
             "FreeReward"},
            {"a reward code that is no member", [](nlohmann::json& d) { d["PremiumReward"][0] = "GOLD_BAR"; },
             "", "PremiumReward[0]"},
            {"a missing field", [](nlohmann::json& d) { d.erase("DayDurations"); }, "", "DayDurations"},
            {"more levels than claim bits",
             [](nlohmann::json& d) {
                 // All five per-level arrays grow by the same 62 entries, so they stay parallel
                 // and only the number of levels is at fault.
                 for (int i = 0; i < 62; ++i) {
                     d["ExpPerLevel"].push_back(100);
                     d["FreeReward"].push_back("GEM");
                     d["FreeQuantity"].push_back(1);
                     d["PremiumReward"].push_back("GEM");
                     d["PremiumQuantity"].push_back(1);
                 }
             },
             "", "ExpPerLevel"},
        });
}

}  // namespace
