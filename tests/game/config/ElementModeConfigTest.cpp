/*
 * Checks that the element mode table loads from its fixture and that broken variants are refused.
 * The first test reads the good table; the second edits the JSON one fault at a time and names the
 * row and field that must be blamed.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/ElementModeConfig.h"

namespace {

TEST(ElementModeConfig, StagesAreReadByIndex) {
    auto loaded = LoadLiveFixture<ElementModeConfig>("ElementModeConfig.json");
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    ASSERT_NE(loaded.table->GetStage(1), nullptr);
    // The index counts from 0 and Stage from 1, so index 1 holds stage 2; index 2 is past the end
    // and gives null.
    EXPECT_EQ(loaded.table->GetStage(1)->Stage, 2);
    EXPECT_EQ(loaded.table->GetStage(2), nullptr);
    EXPECT_EQ(loaded.table->pathMove.pathArray.size(), 3u);
    EXPECT_FLOAT_EQ(loaded.table->speedMove, 1.2f);
}

TEST(ElementModeConfigValidation, BrokenStagesAreRefusedWithTheirRowAndField) {
    // Faults inside bossMove use it as the row name, but when the whole object is absent it
    // becomes the field and the row is empty.
    ExpectRefused<ElementModeConfig>(
        "ElementModeConfig.json",
        {
            {"a stage out of sequence", [](nlohmann::json& d) { d["listData"][1]["Stage"] = 3; },
             "listData[1]", "Stage"},
            {"a boss without hit points", [](nlohmann::json& d) { d["listData"][0]["HP"] = -5; },
             "listData[0]", "HP"},
            {"a wrong type", [](nlohmann::json& d) { d["listData"][0]["RewardGold"] = 1.5; }, "listData[0]",
             "RewardGold"},
            {"a boss that cannot move", [](nlohmann::json& d) { d["bossMove"]["speedMove"] = 0; }, "bossMove",
             "speedMove"},
            {"a boss without a patrol",
             [](nlohmann::json& d) { d["bossMove"]["pathMove"]["pathArray"] = {}; }, "bossMove", "pathMove"},
            {"no boss move at all", [](nlohmann::json& d) { d.erase("bossMove"); }, "", "bossMove"},
        });
}

}  // namespace
