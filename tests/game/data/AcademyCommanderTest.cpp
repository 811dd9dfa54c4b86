/*
 * Checks how academy research and commanders are loaded from and saved to the protected Prefs
 * store, first on their own and then as parts of a UserProfile. Each value has its own key, built
 * from the part's name, the item's name and, for commanders, the field. Tests write some keys
 * directly to set up unusual data, load it and compare the resulting objects. The profile test
 * also looks at which keys were pushed and loads again after a relaunch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/AcademyConfig.h"
#include "game/data/AcademyData.h"
#include "game/data/CommanderData.h"
#include "support/LogCapture.h"

using engine::Prefs;

namespace {

class AcademyCommanderTest : public ProfileTest {};

TEST_F(AcademyCommanderTest, AFreshAcademyHoldsEveryResearchAtLevelZero) {
    AcademyData a;
    a.Load();
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.Exp, 0);
    // Stops the test on a mismatch, because the loop below indexes all twelve entries.
    ASSERT_EQ(a.ListResearch.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        // Codes start at 1, so index 0 holds code 1 and index 11 holds code 12.
        EXPECT_EQ(EnumToInt(a.ListResearch[i].CodeName), static_cast<int>(i) + 1);
        EXPECT_EQ(a.ListResearch[i].Level, 0);
    }
}

TEST_F(AcademyCommanderTest, AResearchLevelLivesUnderTheResearchName) {
    AcademyData a;
    a.Load();
    a.GetResearch(ACADEMY_RESEARCH::ADD_MAX_BALL)->Level = 4;
    a.Save(true);
    // Only the changed research is written; the eleven still at level 0, and Level and Exp, leave
    // no key.
    EXPECT_EQ(Prefs::Protected().KeysWithPrefix("AcademyData_"),
              std::vector<std::string>{"AcademyData_ADD_MAX_BALL"});
    EXPECT_EQ(ReadStored("AcademyData_ADD_MAX_BALL"), StoredValue(4));
    // A second object shows that the level comes from the store and not from memory.
    AcademyData again;
    again.Load();
    EXPECT_EQ(again.GetResearch(ACADEMY_RESEARCH::ADD_MAX_BALL)->Level, 4);
    EXPECT_EQ(again.GetResearch(ACADEMY_RESEARCH::NONE), nullptr);
}

TEST_F(AcademyCommanderTest, ResearchesByTypeKeepTheListOrder) {
    AcademyData a;
    a.Load();
    // Makes the list order differ from the order of the codes, so a result sorted by code would
    // fail.
    std::reverse(a.ListResearch.begin(), a.ListResearch.end());
    std::vector<ACADEMY_RESEARCH> skills;
    for (AcademyResearch* r : a.GetListByType(ACADEMY_TYPE::SKILL_RESEARCH)) skills.push_back(r->CodeName);
    EXPECT_EQ(skills, (std::vector<ACADEMY_RESEARCH>{
                          ACADEMY_RESEARCH::TIER2_DISPATCH_CHANCE, ACADEMY_RESEARCH::DOUBLE_COMBINE_CHANCE,
                          ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME, ACADEMY_RESEARCH::ADD_MAX_BALL,
                          ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE}));
    // After the reversal the first entry is the former last one, so its config has to be found by
    // code name and not by position.
    ASSERT_NE(a.ListResearch[0].GetConfig(), nullptr);
    EXPECT_EQ(a.ListResearch[0].GetConfig()->CodeName, ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN);
}

TEST_F(AcademyCommanderTest, OnlyCommandersAboveLevelZeroAreOwned) {
    Prefs& store = Prefs::Protected();
    // Level 0 means not owned, even with experience stored beside it.
    store.SetInt("CommanderData_One_Level", 0);
    store.SetInt("CommanderData_One_CurrentExp", 50);
    store.SetInt("CommanderData_Two_Level", 3);
    store.SetString("CommanderData_Two_BonusPercents", "[1,2,3]");
    store.SetInt("CommanderData_CurrentCommander", 1);
    testing_support::LogCapture log;
    CommanderData c;
    c.Load();
    ASSERT_EQ(c.Commanders.size(), 1u);
    EXPECT_EQ(c.Commanders[0].CodeName, COMMANDER::Two);
    EXPECT_EQ(c.Commanders[0].Level, 3);
    // A short share list is padded for the eight stats.
    EXPECT_EQ(c.Commanders[0].BonusPercents, (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0}));
    // The padding is reported: the warning names the key that held the short list.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CommanderData_Two_BonusPercents"));
    EXPECT_EQ(c.CurrentCommander, COMMANDER::One);
    EXPECT_EQ(c.GetCurrentCommander(), nullptr);  // One is not owned
    c.CurrentCommander = COMMANDER::Two;
    // The pointer leads into the Commanders vector, so it is good only until that vector grows or
    // is replaced.
    EXPECT_EQ(c.GetCurrentCommander(), &c.Commanders[0]);
}

TEST_F(AcademyCommanderTest, AFreshProfileGetsCommanderZeroSavedWithUpload) {
    LogIn();
    UserProfile& p = NewProfile();
    p.LoadData();

    ASSERT_EQ(p.Commander->Commanders.size(), 1u);
    EXPECT_EQ(p.Commander->Commanders[0].CodeName, COMMANDER::Zero);
    EXPECT_EQ(p.Commander->Commanders[0].Level, 1);
    // Compared by address: the current commander is the list entry itself and not a copy.
    EXPECT_EQ(p.Commander->GetCurrentCommander(), &p.Commander->Commanders[0]);
    EXPECT_EQ(p.Academy->ListResearch.size(), 12u);

    // The new commander part writes every field; the academy, holding every
    // configured research already, is not saved.
    std::vector<std::string> pushed;
    // rfind from position 0 can match only at the start, so this keeps keys with either prefix and
    // skips those of other parts.
    for (const auto& [n, key] : MainKeys())
        if (key.rfind("CommanderData_", 0) == 0 || key.rfind("AcademyData_", 0) == 0) pushed.push_back(key);
    // The order counts as well: the commander's three fields come first, the current choice last.
    EXPECT_EQ(pushed, (std::vector<std::string>{"CommanderData_Zero_Level", "CommanderData_Zero_CurrentExp",
                                                "CommanderData_Zero_BonusPercents",
                                                "CommanderData_CurrentCommander"}));

    // The store now holds Zero at level 1, so loading again must not add a second starting
    // commander.
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Commander->Commanders.size(), 1u);
    EXPECT_EQ(next.Commander->Commanders[0].Level, 1);
}

}  // namespace
