/*
 * Checks the lookups and the validation of QuestSystemConfig on a small fixture table. The lookup
 * tests read a table loaded by the fixture class, while the validation test is a plain TEST, since
 * it edits its own JSON copies and expects none of them to load.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/QuestSystemConfig.h"

namespace {

// GoogleTest builds a new object for each TEST_F, so the table is loaded afresh and no test sees
// changes of another.
class QuestSystemConfigTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies may dereference
    // cfg() without a check.
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    const QuestSystemConfig* cfg() const { return loaded.table.get(); }
    LoadedTable<QuestSystemConfig> loaded = LoadLiveFixture<QuestSystemConfig>("QuestSystemConfig.json");
};

TEST_F(QuestSystemConfigTest, LookupsTakeTheFirstMatch) {
    ASSERT_NE(cfg()->GetQuest(QUEST::Daily1), nullptr);
    EXPECT_EQ(cfg()->GetQuest(QUEST::Daily1)->Action,
              QUEST_ACTION::COMPLETE_DAILY_QUEST);  // not the later RUSH row
    // Daily3 is a valid QUEST member that has no row in the fixture: the lookup answers null.
    EXPECT_EQ(cfg()->GetQuest(QUEST::Daily3), nullptr);

    ASSERT_NE(cfg()->GetTemplate(QUEST_TEMPLATE::WeeklyReturn), nullptr);
    EXPECT_EQ(cfg()->GetTemplate(QUEST_TEMPLATE::WeeklyReturn)->WeeklyIndex, 1);
    EXPECT_EQ(cfg()->GetTemplate(QUEST_TEMPLATE::WeeklyMission46), nullptr);

    ASSERT_NE(cfg()->GetChainQuestTemplate(0), nullptr);
    EXPECT_EQ(cfg()->GetChainQuestTemplate(0)->FinishRewardName, "RARE_HERO_BOX");
    EXPECT_EQ(cfg()->GetChainQuestTemplate(2), nullptr);  // past the last chain
}

TEST_F(QuestSystemConfigTest, TemplatesOfAWeekComeInTableOrder) {
    std::vector<QUEST_TEMPLATE> week0;
    for (const WeeklyQuestTemplate* t : cfg()->GetTemplateByIndex(0)) week0.push_back(t->CodeName);
    // The vector comparison fixes the order as well as the content. NewbieQuest is last of week 0,
    // an order the validation also enforces in a case below.
    EXPECT_EQ(week0, (std::vector<QUEST_TEMPLATE>{QUEST_TEMPLATE::WeeklyDrone, QUEST_TEMPLATE::WeeklyCombine,
                                                  QUEST_TEMPLATE::NewbieQuest}));
    // A week without templates gives an empty list.
    EXPECT_TRUE(cfg()->GetTemplateByIndex(2).empty());
}

// The row is empty when a fault concerns a whole list: a chain Index of 5 leaves a gap in the
// numbering, so ChainQuestTemplates is named as the field. Otherwise row and field point at the
// offending entry. Swapping templates 2 and 4 moves the newbie set forward to position 2, and that
// is the row reported.
TEST(QuestSystemConfigValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    ExpectRefused<QuestSystemConfig>(
        "QuestSystemConfig.json",
        {
            {"a template quest without row",
             [](nlohmann::json& d) { d["WeeklyTemplates"][1]["ListQuest"][0] = "WeeklyReturn2"; },
             "WeeklyTemplates[1]", "ListQuest[0]"},
            {"a chain step of another kind",
             [](nlohmann::json& d) { d["ChainQuestTemplates"][1]["ListQuest"][0] = "Daily2"; },
             "ChainQuestTemplates[1]", "ListQuest[0]"},
            {"a gap in the chain numbers",
             [](nlohmann::json& d) { d["ChainQuestTemplates"][1]["Index"] = 5; }, "", "ChainQuestTemplates"},
            {"the newbie set before another week-0 set",
             [](nlohmann::json& d) { std::swap(d["WeeklyTemplates"][2], d["WeeklyTemplates"][4]); },
             "WeeklyTemplates[2]", "WeeklyIndex"},
            {"a target of 0", [](nlohmann::json& d) { d["AllQuests"][3]["Require"][0] = 0; }, "AllQuests[3]",
             "Require[0]"},
            {"no reward",
             [](nlohmann::json& d) { d["AllQuests"][1]["RewardCodeName"] = nlohmann::json::array(); },
             "AllQuests[1]", "RewardCodeName"},
            {"a reward that is no member",
             [](nlohmann::json& d) { d["AllQuests"][1]["RewardCodeName"][0] = "Gold"; }, "AllQuests[1]",
             "RewardCodeName[0]"},
            {"a week outside the cycle",
             [](nlohmann::json& d) { d["WeeklyTemplates"][0]["WeeklyIndex"] = 4; }, "WeeklyTemplates[0]",
             "WeeklyIndex"},
            {"a quest name that is no member",
             [](nlohmann::json& d) { d["AllQuests"][0]["CodeName"] = "Daily24"; }, "AllQuests[0]",
             "CodeName"},
        });
}

}  // namespace
