/*
 * Loads an equipment table from a JSON fixture and checks the lookup by id, then breaks one field
 * at a time and expects each broken table to be refused with the row path and field name listed
 * beside the edit.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/EquipmentSystemConfig.h"

namespace {

TEST(EquipmentSystemConfig, IdLookupTakesTheLastRow) {
    auto loaded = LoadLiveFixture<EquipmentSystemConfig>("EquipmentSystemConfig.json");
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    // GetItem answers null for an id it cannot find, as id 3 shows below, so the pointer is
    // asserted before its element and options are read.
    const EquipmentConfig* piece = loaded.table->GetItem(1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->element, ELEMENT::WOOD);
    ASSERT_EQ(piece->Opts.size(), 2u);
    EXPECT_EQ(piece->Opts[1][0].type, ItemOpt::BONUS_RETURN);
    EXPECT_EQ(loaded.table->GetItem(3), nullptr);
}

TEST(EquipmentSystemConfigValidation, BrokenOptionsAreRefusedWithTheirRowAndField) {
    ExpectRefused<EquipmentSystemConfig>(
        "EquipmentSystemConfig.json",
        {
            {"a range upside down",
             [](nlohmann::json& d) { d["ListItems"][0]["Opts"][0][1]["maxValue"] = 1; },
             "ListItems[0].Opts[0][1]", "maxValue"},
            {"an option that is no member",
             [](nlohmann::json& d) { d["ListItems"][1]["Opts"][0][0]["type"] = "MANA"; },
             "ListItems[1].Opts[0][0]", "type"},
            {"an empty option slot",
             [](nlohmann::json& d) { d["ListItems"][2]["Opts"][1] = nlohmann::json::array(); },
             "ListItems[2].Opts[1]", ""},
        });
}

}  // namespace
