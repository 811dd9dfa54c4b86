/*
 * Checks that a loaded TrainingModeConfig hands out floors by zero-based index, with null outside
 * the range, and that damaged floor data is refused with the row and field at fault. The first
 * test reads the fixture as it is; the second applies one edit per case.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/TrainingModeConfig.h"

namespace {

TEST(TrainingModeConfig, FloorsAreReadByIndex) {
    auto loaded = LoadLiveFixture<TrainingModeConfig>("TrainingModeConfig.json");
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(loaded.table->GetFloor(1), nullptr);
    EXPECT_EQ(loaded.table->GetFloor(1)->CodeName, std::vector<HERO>{HERO::MIDORI});
    EXPECT_EQ(loaded.table->GetFloor(2), nullptr);  // past the configured floors: "coming soon"
    EXPECT_EQ(loaded.table->GetFloor(-1), nullptr);
}

TEST(TrainingModeConfigValidation, BrokenFloorsAreRefusedWithTheirRowAndField) {
    // For a clash between two entries the later one is named, as in Slot[1]. A list that is too
    // short is named as a whole, and an empty table has no row to name, so its row is empty.
    ExpectRefused<TrainingModeConfig>(
        "TrainingModeConfig.json",
        {
            {"a novice opponent", [](nlohmann::json& d) { d["listData"][0]["CodeName"][1] = "NOVICE10"; },
             "listData[0]", "CodeName[1]"},
            {"a hero without star", [](nlohmann::json& d) { d["listData"][0]["Star"].erase(1); },
             "listData[0]", "Star"},
            {"two heroes on one slot", [](nlohmann::json& d) { d["listData"][0]["Slot"][1] = 7; },
             "listData[0]", "Slot[1]"},
            {"a slot off the grid", [](nlohmann::json& d) { d["listData"][1]["Slot"][0] = 25; },
             "listData[1]", "Slot[0]"},
            {"opponents without hit points", [](nlohmann::json& d) { d["listData"][1]["HP"] = 0; },
             "listData[1]", "HP"},
            {"a reward without quantity",
             [](nlohmann::json& d) { d["listData"][0]["RewardQuality"].erase(1); }, "listData[0]",
             "RewardQuality"},
            {"no floors", [](nlohmann::json& d) { d["listData"] = nlohmann::json::array(); }, "", "listData"},
        });
}

}  // namespace
