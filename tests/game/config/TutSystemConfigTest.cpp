/*
 * Checks step lookup, highest step and reward lists of a loaded TutSystemConfig, then the refusal
 * of damaged step rows. The fixture class loads the table as a member and SetUp stops the test if
 * that failed, so the test bodies read it through cfg() without checking.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/TutSystemConfig.h"

namespace {

class TutSystemConfigTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    const TutSystemConfig* cfg() const { return loaded.table.get(); }
    // Loaded while the test object is constructed, so it is ready when SetUp looks at it.
    LoadedTable<TutSystemConfig> loaded = LoadLiveFixture<TutSystemConfig>("TutSystemConfig.json");
};

TEST_F(TutSystemConfigTest, StepLookupTakesTheFirstRowOfTutorialAndStep) {
    const TutConfig* step = cfg()->GetTutCfg(Tutorial::DispatchAndMerge, 1);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Type, TutType::Popup);  // not the later Arrow row
    EXPECT_EQ(step->ListObject, std::vector<TutObj>{TutObj::Ship});
    EXPECT_EQ(cfg()->GetTutCfg(Tutorial::DispatchAndMerge, 3), nullptr);
    EXPECT_EQ(cfg()->GetTutCfg(Tutorial::SetupName, 1), nullptr);
}

TEST_F(TutSystemConfigTest, MaxStepIsTheLargestStepOrZero) {
    EXPECT_EQ(cfg()->GetTutMaxStep(Tutorial::DispatchAndMerge), 2);
    // SetupName has rows, but none above step 0, so 0 does not tell a caller whether a tutorial
    // has rows.
    EXPECT_EQ(cfg()->GetTutMaxStep(Tutorial::SetupName), 0);
    EXPECT_EQ(cfg()->GetTutMaxStep(Tutorial::HireTut), 0);  // no rows at all
}

TEST_F(TutSystemConfigTest, RewardsSkipNoneEntries) {
    // The reward lists of this row are longer than the result: entries coded as none are dropped,
    // which leaves the 70 GEM alone.
    EXPECT_EQ(cfg()->GetTutCfg(Tutorial::DispatchAndMerge, 1)->GetAllReward(),
              (ConfigRewardList{{"GEM", 70, 0}}));
    EXPECT_TRUE(cfg()->GetTutCfg(Tutorial::DispatchAndMerge, 2)->GetAllReward().empty());
}

TEST(TutSystemConfigValidation, BrokenStepsAreRefusedWithTheirRowAndField) {
    // A gap between steps shows only when rows are taken together, so that case expects the
    // table's list as the field and no row.
    ExpectRefused<TutSystemConfig>(
        "TutSystemConfig.json",
        {
            {"a reward code that is no member",
             [](nlohmann::json& d) { d["AllTuts"][1]["RewardCodeName"][1] = "GEMS"; }, "AllTuts[1]",
             "RewardCodeName[1]"},
            {"a target that is no member",
             [](nlohmann::json& d) { d["AllTuts"][1]["ListObject"][0] = "Boat"; }, "AllTuts[1]",
             "ListObject[0]"},
            {"a gap between steps", [](nlohmann::json& d) { d["AllTuts"][3]["Step"] = 4; }, "", "AllTuts"},
            {"quantities not parallel", [](nlohmann::json& d) { d["AllTuts"][1]["RewardQuantity"].erase(2); },
             "AllTuts[1]", "RewardQuantity"},
        });
}

}  // namespace
