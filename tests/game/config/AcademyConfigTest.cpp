/*
 * Checks the lookups of the academy research table and the faults that make it refused. The lookup
 * tests run on a small fixture whose fields are read without the check of the whole table, because
 * it repeats one research and lacks another. Loading happens before each test, and the research
 * row most tests use is fetched from the loaded table, so that order is fixed. The refusal test
 * starts from the shipped table instead and breaks one copy per case.
 */
#include <gtest/gtest.h>

#include <map>

#include "CampaignFixture.h"
#include "game/config/AcademyConfig.h"

namespace {

class AcademyConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cfg = LoadFields<AcademyConfig>(CampaignFixture("AcademyConfig.json"));
        // A fatal failure here keeps the test body from running, so the tests use cfg and time
        // without checking them again.
        ASSERT_NE(cfg, nullptr);
        time = cfg->GetResearchConfig(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME);
        ASSERT_NE(time, nullptr);
    }
    std::unique_ptr<AcademyConfig> cfg;
    // Not owned: it comes from cfg and is used only while cfg lives.
    const AcademyResearchConfig* time = nullptr;
};

TEST_F(AcademyConfigTest, PerLevelArraysUseTheLastEntryBeyondAndFallbacksBelowZero) {
    // Six values 3.0 .. 2.0 (levels 0 to 5).
    EXPECT_FLOAT_EQ(time->GetValue(0), 3.0f);
    // Level 5 is the sixth and last entry; levels 6 and 60 repeat it instead of reading past the
    // end.
    EXPECT_FLOAT_EQ(time->GetValue(5), 2.0f);
    EXPECT_FLOAT_EQ(time->GetValue(6), 2.0f);
    EXPECT_FLOAT_EQ(time->GetValue(60), 2.0f);
    EXPECT_FLOAT_EQ(time->GetValue(-1), 0.0f);
    // Levels count from 0, so six entries give a highest level of 5.
    EXPECT_EQ(time->GetMaxLevel(), 5);
    EXPECT_EQ(time->GetCost(2), 30);
    EXPECT_EQ(time->GetCost(9), 60);
    EXPECT_EQ(time->GetCost(-1), 0);
    EXPECT_EQ(time->GetRequireAcademyLevel(4), 3);
    // Below level 0 the fallback depends on the meaning: values and costs give 0, while a
    // requirement gives a number too high to meet.
    EXPECT_EQ(time->GetRequireAcademyLevel(-1), 999999);
    EXPECT_FLOAT_EQ(time->GetValue2(1), 0.0f);  // no second values
    EXPECT_EQ(cfg->GetExpNeed(-1), 999999);
    EXPECT_EQ(cfg->GetExpNeed(1), 200);
    EXPECT_EQ(cfg->GetExpNeed(7), 300);
}

TEST_F(AcademyConfigTest, ResearchLookupTakesTheFirstRowAndTabsKeepTableOrder) {
    const AcademyResearchConfig* ball = cfg->GetResearchConfig(ACADEMY_RESEARCH::ADD_MAX_BALL);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->ResearchType, ACADEMY_TYPE::SKILL_RESEARCH);  // not the later LEADERSHIP row
    // A research without a row gives null, so a caller has to test the result.
    EXPECT_EQ(cfg->GetResearchConfig(ACADEMY_RESEARCH::LEVEL_PER_RUSH), nullptr);
    auto skill = cfg->GetListByType(ACADEMY_TYPE::SKILL_RESEARCH);
    ASSERT_EQ(skill.size(), 2u);
    EXPECT_EQ(skill[0]->CodeName, ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME);
    EXPECT_EQ(skill[1]->CodeName, ACADEMY_RESEARCH::ADD_MAX_BALL);
    EXPECT_TRUE(cfg->GetListByType(ACADEMY_TYPE::NONE).empty());
}

TEST_F(AcademyConfigTest, ValueTextsByResearch) {
    std::map<std::string, std::string, std::less<>> texts = {{"SecondFormat", "{0}s"}, {"Percent", "{0}%"}};
    // The result of find is dereferenced unchecked, so texts must hold each key that GetValueText
    // asks for.
    auto localize = [&](std::string_view key) { return texts.find(key)->second; };
    auto text = [&](ACADEMY_RESEARCH code, int level) {
        return cfg->GetResearchConfig(code)->GetValueText(level, localize);
    };
    EXPECT_EQ(text(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME, 1), "2.8s");
    EXPECT_EQ(text(ACADEMY_RESEARCH::INCREASE_OFFLINE_REWARD, 1), "55.5%");
    EXPECT_EQ(text(ACADEMY_RESEARCH::ADD_LEVEL_PER_RUSH, 1), "1 - 4");
    EXPECT_EQ(text(ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN, 1), "10% + 5");
    EXPECT_EQ(text(ACADEMY_RESEARCH::ADD_MAX_BALL, 0), "10");
    // A copy with only the code name changed shows that the code name picks the text format: the
    // values are still there, yet the text is empty.
    AcademyResearchConfig unknown = *time;
    unknown.CodeName = ACADEMY_RESEARCH::NONE;
    EXPECT_EQ(unknown.GetValueText(0, localize), "");
}

TEST(AcademyConfigValidation, BrokenTablesAreRefused) {
    using nlohmann::json;
    json good = ShippedTable("AcademyConfig.json");
    // Each case edits a fresh copy, so row numbers refer to the unedited table. Its rows are 0 to
    // 11, which puts the appended duplicate at 12.
    ExpectEachRefused<AcademyConfig>(
        "AcademyConfig.json", good,
        {
            {"a research without a row", [](json& d) { d["Researches"].erase(4); }, "", "Researches"},
            {"a second row of a research", [](json& d) { d["Researches"].push_back(d["Researches"][0]); },
             "Researches[12]", "CodeName"},
            {"costs not by level", [](json& d) { d["Researches"][1]["PointRequire"].erase(0); },
             "Researches[1]", "PointRequire"},
            {"no values",
             [](json& d) {
                 // All three arrays are emptied together, so their lengths still agree and the
                 // fault falls on the missing values.
                 auto& r = d["Researches"][2];
                 r["Value"] = json::array();
                 r["PointRequire"] = json::array();
                 r["AcademyLevelRequire"] = json::array();
             },
             "Researches[2]", "Value"},
            {"a return research without stages", [](json& d) { d["Researches"][11].erase("Value2"); },
             "Researches[11]", "Value2"},
            {"an unknown tab", [](json& d) { d["Researches"][0]["ResearchType"] = "MAGIC"; }, "Researches[0]",
             "ResearchType"},
        });
}

}  // namespace
