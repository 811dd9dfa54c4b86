/*
 * Checks the chance list, the hero lookup and the validation of RecruitmentSystem on a small
 * fixture table with three rows. Each broken case changes the fixture and names the row and field
 * of the expected refusal.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/RecruitmentSystem.h"

namespace {

TEST(RecruitmentSystemTest, ChanceListAndFirstRowOfAHero) {
    CheckedTable<RecruitmentSystem> loaded("RecruitmentSystem.json",
                                           CampaignFixture("RecruitmentSystem.json"));
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    RecruitmentSystem& cfg = *loaded.table;
    EXPECT_EQ(cfg.GetChanceList(), (std::vector<float>{10, 14, 15}));
    ASSERT_NE(cfg.GetRecruitmentCfg(HERO::MIDORI), nullptr);
    EXPECT_EQ(cfg.GetRecruitmentCfg(HERO::MIDORI)->Price, 1500);
    // A hero without a row gives null.
    EXPECT_EQ(cfg.GetRecruitmentCfg(HERO::JOY), nullptr);
    // A later row of the same hero is never the answer.
    cfg.ListConfigs.push_back({HERO::MIDORI, 1, 1, "GOLD", 100});
    // The row was appended after loading, past the validation that refuses a second row of a hero.
    // Only so can the first-match rule of the lookup be seen.
    EXPECT_EQ(cfg.GetRecruitmentCfg(HERO::MIDORI)->Price, 1500);
}

TEST(RecruitmentSystemTest, BrokenTablesAreRefused) {
    using nlohmann::json;
    // With rows 0 to 2 in the fixture, the appended copy of row 0 becomes ListConfigs[3], and the
    // later row is the one blamed.
    ExpectEachRefused<RecruitmentSystem>(
        "RecruitmentSystem.json", CampaignFixture("RecruitmentSystem.json"),
        {
            // Three slots need three different drawable heroes, or the draw never ends.
            {"more slots than heroes", [](json& d) { d["RecruitmentSlot"] = 4; }, "", "ListConfigs"},
            {"a hero that cannot be drawn",
             [](json& d) {
                 // A Ratio of 0 takes the third hero out of the draw, leaving two for three slots.
                 // The slot count is set as well, so the case does not depend on the fixture's
                 // value.
                 d["ListConfigs"][2]["Ratio"] = 0;
                 d["RecruitmentSlot"] = 3;
             },
             "", "ListConfigs"},
            {"a second row of a hero", [](json& d) { d["ListConfigs"].push_back(d["ListConfigs"][0]); },
             "ListConfigs[3]", "HeroCodeName"},
            {"a novice", [](json& d) { d["ListConfigs"][0]["HeroCodeName"] = "NOVICE3"; }, "ListConfigs[0]",
             "HeroCodeName"},
            {"a price in no resource", [](json& d) { d["ListConfigs"][1]["ResourceNeed"] = "LISA"; },
             "ListConfigs[1]", "ResourceNeed"},
            {"a chance above 100", [](json& d) { d["ListConfigs"][1]["RecruitRate"] = 120; },
             "ListConfigs[1]", "RecruitRate"},
        });
}

}  // namespace
