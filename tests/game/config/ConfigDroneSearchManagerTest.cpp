/*
 * Checks the two ways to find a drone row, by kind and by list position, and the rules that a
 * drone table must meet. The test class loads one fixture, and setup stops the test with the
 * faults found if there is no table. The fixture repeats a kind on purpose, which makes the two
 * lookups give different rows.
 */
#include <gtest/gtest.h>

#include "LiveConfigFixture.h"
#include "game/config/ConfigDroneSearchManager.h"

namespace {

class ConfigDroneSearchManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(cfg(), nullptr) << loaded.Faults(); }
    // Points into loaded and must not outlive the test object.
    const ConfigDroneSearchManager* cfg() const { return loaded.table.get(); }
    LoadedTable<ConfigDroneSearchManager> loaded =
        LoadLiveFixture<ConfigDroneSearchManager>("ConfigDroneSearchManager.json");
};

TEST_F(ConfigDroneSearchManagerTest, CodeLookupTakesTheFirstRow) {
    ASSERT_NE(cfg()->GetDroneByCode(DRONE::DRONE1), nullptr);
    EXPECT_EQ(cfg()->GetDroneByCode(DRONE::DRONE1)->Name, "first");  // not the later "shadowed" row
    EXPECT_EQ(cfg()->GetDroneByCode(DRONE::DRONE3)->TimeSearch, 7200);
    EXPECT_EQ(cfg()->GetDroneByCode(DRONE::NONE), nullptr);
}

TEST_F(ConfigDroneSearchManagerTest, IndexLookupStaysInsideTheList) {
    // Position 2 holds the repeated row, which the lookup by kind passes over for the earlier one.
    EXPECT_EQ(cfg()->GetDroneByID(2)->Name, "shadowed");
    // A position past the end gives null, not the last row as in the per-level arrays.
    EXPECT_EQ(cfg()->GetDroneByID(4), nullptr);
    EXPECT_EQ(cfg()->GetDroneByID(-1), nullptr);
}

TEST(ConfigDroneSearchManagerValidation, BrokenTablesAreRefusedWithTheirRowAndField) {
    // Faults inside a drone row name that row; a kind left without a row has no row to name, so
    // the list itself is the field.
    ExpectRefused<ConfigDroneSearchManager>(
        "ConfigDroneSearchManager.json",
        {
            {"sums that are not running sums",
             [](nlohmann::json& d) { d["listDroneSearch"][0]["PercentCalculate"][1] = 90; },
             "listDroneSearch[0]", "PercentCalculate[1]"},
            {"chances not parallel",
             [](nlohmann::json& d) { d["listDroneSearch"][1]["PercentView"].push_back(1); },
             "listDroneSearch[1]", "PercentView"},
            {"a drone kind without row", [](nlohmann::json& d) { d["listDroneSearch"].erase(3); }, "",
             "listDroneSearch"},
            {"a search of no rewards", [](nlohmann::json& d) { d["listDroneSearch"][1]["CountSearch"] = 0; },
             "listDroneSearch[1]", "CountSearch"},
            {"a kind that is no member",
             [](nlohmann::json& d) { d["listDroneSearch"][1]["CodeName"] = "DRONE4"; }, "listDroneSearch[1]",
             "CodeName"},
        });
}

}  // namespace
