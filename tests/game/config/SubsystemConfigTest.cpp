/*
 * Checks the lookups of a loaded SubsystemConfig against the campaign fixture, then the refusal of
 * damaged copies of that fixture. The fixture class loads a new table for each of its tests, so a
 * test may append rows without the next one seeing them. The validation test uses no shared table:
 * each of its cases edits the fixture's JSON and names the row and field that the refusal must
 * point to.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/SubsystemConfig.h"

namespace {

class SubsystemConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CheckedTable<SubsystemConfig> loaded("SubsystemConfig.json", CampaignFixture("SubsystemConfig.json"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use cfg
        // without a null check.
        ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
        cfg = std::move(loaded.table);
    }
    std::unique_ptr<SubsystemConfig> cfg;
};

TEST_F(SubsystemConfigTest, UnlockMapGroupsByLevelInStableOrderAndIsBuiltOnce) {
    // Rows {Academy 5, HeroList 1, Commander 5, Radar 3}.
    using S = ShortcutType;
    const auto& map = cfg->DicUnlockFeatureByLevel();
    // Copying into a vector of pairs makes the comparison cover key order as well as content.
    // Level 5 lists Academy before Commander because their rows come in that order.
    std::vector<std::pair<int, std::vector<S>>> got(map.begin(), map.end());
    EXPECT_EQ(got, (std::vector<std::pair<int, std::vector<S>>>{
                       {1, {S::HeroList}}, {3, {S::Radar}}, {5, {S::Academy, S::Commander}}}));
    // Built on first use and kept: later row changes do not rebuild it.
    cfg->ListUnlockFeature.push_back({S::Hire, 0, Tutorial::NONE, Tutorial::NONE});
    const auto& again = cfg->DicUnlockFeatureByLevel();
    // The address alone would not rule out a rebuild in place. The count does: the Hire row at
    // level 0 would have added a fourth key.
    EXPECT_EQ(&again, &map);
    EXPECT_EQ(again.size(), 3u);
}

TEST_F(SubsystemConfigTest, UnlockLevelOfTheFirstRowElseZero) {
    EXPECT_EQ(cfg->GetLevelUnlockFeature(ShortcutType::Radar), 3);
    EXPECT_EQ(cfg->GetLevelUnlockFeature(ShortcutType::Mission), 0);
    // A file with two Radar rows is refused at load, so the duplicate is appended directly; the
    // lookup still answers 3 from the earlier row, not 9.
    cfg->ListUnlockFeature.push_back({ShortcutType::Radar, 9, Tutorial::NONE, Tutorial::NONE});
    EXPECT_EQ(cfg->GetLevelUnlockFeature(ShortcutType::Radar), 3);
    EXPECT_EQ(cfg->ListUnlockFeature[1].TutRequireToShowUnlock, Tutorial::DoubleTapMerge);
    EXPECT_EQ(cfg->ListUnlockFeature[2].TutRequireToShowLock, Tutorial::FirstHero);
}

TEST_F(SubsystemConfigTest, RushPriceByCountBoughtWithTheLastBeyond) {
    // RushBuyCost = [50, 100]: the second and every later rush cost 100.
    EXPECT_EQ(cfg->GetRushBuyCost(0), 50);
    EXPECT_EQ(cfg->GetRushBuyCost(1), 100);
    EXPECT_EQ(cfg->GetRushBuyCost(4), 100);
}

TEST(SubsystemConfigValidation, BrokenTablesAreRefused) {
    using nlohmann::json;
    ExpectEachRefused<SubsystemConfig>(
        "SubsystemConfig.json", CampaignFixture("SubsystemConfig.json"),
        {
            {"a second row of a feature",
             [](json& d) {
                 // The fixture has four rows, so the appended one is index 4: the repeated row is
                 // blamed, not the first Radar row.
                 d["ListUnlockFeature"].push_back({{"Shortcut", "Radar"}, {"PlayerLevelRequire", 8}});
             },
             "ListUnlockFeature[4]", "Shortcut"},
            {"an unknown feature", [](json& d) { d["ListUnlockFeature"][0]["Shortcut"] = "Casino"; },
             "ListUnlockFeature[0]", "Shortcut"},
            {"an unknown tutorial",
             [](json& d) { d["ListUnlockFeature"][0]["TutRequireToShowLock"] = "Intro"; },
             "ListUnlockFeature[0]", "TutRequireToShowLock"},
            {"a weekday missing", [](json& d) { d["AlphabetRewards"].erase(6); }, "", "AlphabetRewards"},
            {"weekdays out of order", [](json& d) { d["AlphabetRewards"][2]["Index"] = 3; },
             "AlphabetRewards[2]", "Index"},
            {"no rush prices", [](json& d) { d["RushBuyCost"] = json::array(); }, "", "RushBuyCost"},
            {"invite needs that fall", [](json& d) { d["LocalInviteRequire"][1] = 1; }, "",
             "LocalInviteRequire[1]"},
            {"freebie quantities not parallel", [](json& d) { d["FreebieRewardQuantity"].erase(1); }, "",
             "FreebieRewardQuantity"},
        });
}

}  // namespace
