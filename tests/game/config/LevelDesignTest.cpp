/*
 * Checks the stage curves for damage, health and defence. Each stat grows linearly with the stage
 * and is multiplied by a step from its own list, and boss values are multiples of the finished
 * result. Broken curves must be refused at load.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/LevelDesign.h"

namespace {

class LevelDesignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CheckedTable<LevelDesign> loaded("LevelDesign.json", CampaignFixture("LevelDesign.json"));
        ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
        // Moved out because the local loader object ends with SetUp.
        cfg = std::move(loaded.table);
    }
    std::unique_ptr<LevelDesign> cfg;
};

TEST_F(LevelDesignTest, StepMultiplierIsTheFirstKeyAboveTheStageElseTheLast) {
    // lsATKLevel = [{100, 1.0}, {200, 1.5}]; DPS = step x (10 + 2 x (stage - 1)).
    struct Case {
        int stage;
        float dps;
    } cases[] = {{1, 10.0f},           {100, 208.0f},        {101, 1.5f * 210.0f},
                 {200, 1.5f * 408.0f}, {201, 1.5f * 410.0f}, {5000, 1.5f * 10008.0f}};
    // Key 100 still covers stage 100, giving 1.0 x (10 + 2 x 99) = 208; stage 101 takes the next
    // step. Past the last key, as at 5000, the last step stays in force.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(cfg->GetLevelConfig(c.stage).DPS, c.dps) << c.stage;
}

TEST_F(LevelDesignTest, EachStatHasItsOwnStepsAndBossesScaleTheResult) {
    LevelBaseConfig s60 = cfg->GetLevelConfig(60);
    EXPECT_FLOAT_EQ(s60.HP, 2.0f * (100 + 10 * 59));  // second HP step from stage 51
    EXPECT_FLOAT_EQ(s60.DEF, 0.5f * 59);
    EXPECT_FLOAT_EQ(cfg->GetLevelConfig(10).DEF, 0.0f);  // a zero step switches defence off
    EXPECT_FLOAT_EQ(s60.DPSBoss, s60.DPS * 3);
    EXPECT_FLOAT_EQ(s60.HPBoss, s60.HP * 10);
    EXPECT_FLOAT_EQ(s60.DEFBoss, s60.DEF * 2);
}

TEST_F(LevelDesignTest, AddValueAppendsOneStepToEachList) {
    // The arguments are key and value pairs for attack, health and defence, in that order.
    cfg->AddValue(300, 2.0f, 400, 3.0f, 500, 4.0f);
    // Stage 250 lies past key 200, so it now takes the new step: 2 x (10 + 498) = 1016.
    EXPECT_FLOAT_EQ(cfg->GetLevelConfig(250).DPS, 2.0f * (10 + 2 * 249));
    EXPECT_EQ(cfg->lsHPLevel.back().key, 400);
    EXPECT_FLOAT_EQ(cfg->lsDEFLevel.back().value, 4.0f);
}

TEST(LevelDesignValidation, BrokenCurvesAreRefused) {
    using nlohmann::json;
    // A zero step is allowed for defence, where it switches the stat off, but refused for attack.
    ExpectEachRefused<LevelDesign>(
        "LevelDesign.json", CampaignFixture("LevelDesign.json"),
        {
            {"empty steps", [](json& d) { d["lsHPLevel"] = json::array(); }, "", "lsHPLevel"},
            {"keys that do not rise", [](json& d) { d["lsATKLevel"][1]["key"] = 100; }, "lsATKLevel[1]",
             "key"},
            {"a zero attack step", [](json& d) { d["lsATKLevel"][0]["value"] = 0; }, "lsATKLevel[0]",
             "value"},
            {"a negative defence step", [](json& d) { d["lsDEFLevel"][1]["value"] = -1; }, "lsDEFLevel[1]",
             "value"},
            {"no HP at stage 1", [](json& d) { d["baseHP"] = 0; }, "", "baseHP"},
            {"a text for a number", [](json& d) { d["ATKLevelUp"] = "2"; }, "", "ATKLevelUp"},
        });
}

}  // namespace
