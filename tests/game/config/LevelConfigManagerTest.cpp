/*
 * Checks how a stage number is turned into a pattern name. A row covers a range of stages and
 * gives a range of pattern indexes, and the flag chooses between the main and the under-50 list.
 * The tests cover normal picks, the fallback to the first main pattern, the authoring check that
 * only logs, and the tables that loading refuses.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/LevelConfigManager.h"
#include "support/LogCapture.h"

namespace {

TEST(LevelConfigManagerTest, StageRangesPickPatternsFromTheRightList) {
    CheckedTable<LevelConfigManager> loaded("LevelConfigManager.json",
                                            CampaignFixture("LevelConfigManager.json"));
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    const LevelConfigManager& cfg = *loaded.table;
    struct Case {
        int stage;
        bool under50;
        const char* pattern;
    } cases[] = {
        {1, true, "U00"},
        {12, true, "U01"},
        {50, true, "U09"},
        // The index uses stage - 1 itself, not its offset in the row.
        {51, false, "M10"},
        {57, false, "M16"},
        {100, false, "M19"},
        // No row covers the stage: the first main pattern, whatever the flag.
        {101, false, "M00"},
        {101, true, "M00"},
        {0, true, "M00"},
        {-7, false, "M00"},
    };
    // The index is the row's first pattern plus (stage - 1) modulo the number of patterns in the
    // row. Stage 57 has patterns 10 to 19, so 10 + 56 mod 10 = 16; stage 12 has 0 to 9, so 11 mod
    // 10 = 1.
    for (const Case& c : cases) EXPECT_EQ(cfg.GetLevelConfig(c.stage, c.under50), c.pattern) << c.stage;
}

TEST(LevelConfigManagerTest, FirstCoveringRowWinsAndIndexPastTheListFallsBack) {
    LevelConfigManager cfg;
    cfg.listPattern = {"A", "B", "C"};
    cfg.listPatternUnder50 = {"a"};
    // The fields are levelMin, levelMax, patternLevelMin and patternLevelMax, with levels counted
    // from 0. Stage 5 is level 4, which the first two rows both cover; the first one gives index
    // 1, "B".
    cfg.dataLevel = {{0, 9, 1, 1}, {0, 9, 2, 2}, {10, 19, 0, 5}};
    EXPECT_EQ(cfg.GetLevelConfig(5, false), "B");
    // Stage 14: index 0 + 13 mod 6 = 1 of the under-50 list, which has one pattern.
    testing_support::LogCapture log;
    // The fallback is the first pattern of the main list, not "a" from the list that was asked
    // for.
    EXPECT_EQ(cfg.GetLevelConfig(14, true), "A");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "past the under-50 list"));
}

TEST(LevelConfigManagerTest, AuthoringCheckFlagsARowStartingBelowThePreviousEnd) {
    LevelConfigManager cfg;
    cfg.dataLevel = {{0, 49, 0, 9}, {50, 99, 0, 9}};
    // The result is true when a bad row was found, so false is the good outcome here.
    EXPECT_FALSE(cfg.ValidateDataLevel());
    // Starts at 90 although the row before it ends at 99.
    cfg.dataLevel.push_back({90, 120, 0, 9});
    testing_support::LogCapture log;
    EXPECT_TRUE(cfg.ValidateDataLevel());
    EXPECT_TRUE(log.Contains("Data level index = 2 không hợp lệ"));
}

TEST(LevelConfigManagerTest, BrokenTablesAreRefused) {
    using nlohmann::json;
    // Rows must join exactly: the first ends at level 49, so the second has to start at 50. A
    // start of 52 leaves a gap and 40 overlaps.
    ExpectEachRefused<LevelConfigManager>(
        "LevelConfigManager.json", CampaignFixture("LevelConfigManager.json"),
        {
            {"empty main list", [](json& d) { d["listPattern"] = json::array(); }, "", "listPattern"},
            {"empty under-50 list", [](json& d) { d["listPatternUnder50"] = json::array(); }, "",
             "listPatternUnder50"},
            {"a name that is no file name", [](json& d) { d["listPattern"][3] = "../x"; }, "",
             "listPattern[3]"},
            {"first row not at stage 1", [](json& d) { d["dataLevel"][0]["levelMin"] = 1; }, "dataLevel[0]",
             "levelMin"},
            {"a gap", [](json& d) { d["dataLevel"][1]["levelMin"] = 52; }, "dataLevel[1]", "levelMin"},
            {"an overlap", [](json& d) { d["dataLevel"][1]["levelMin"] = 40; }, "dataLevel[1]", "levelMin"},
            {"patterns past the under-50 list", [](json& d) { d["dataLevel"][0]["patternLevelMax"] = 10; },
             "dataLevel[0]", "patternLevelMax"},
            {"patterns past the main list", [](json& d) { d["dataLevel"][1]["patternLevelMax"] = 20; },
             "dataLevel[1]", "patternLevelMax"},
            {"missing field", [](json& d) { d["dataLevel"][1].erase("patternLevelMin"); }, "dataLevel[1]",
             "patternLevelMin"},
        });
}

}  // namespace
