#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/HireConfig.h"

namespace {

TEST(HireConfigTest, ShippedBoardLoadsAndBrokenOnesAreRefused) {
    using nlohmann::json;
    json good = ShippedTable("HireConfig.json");
    CheckedTable<HireConfig> loaded("HireConfig.json", good);
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    ExpectEachRefused<HireConfig>(
        "HireConfig.json", good,
        {
            {"sums that are not the running sums", [](json& d) { d["MultiChanceCalculate"][2] = 90; }, "",
             "MultiChanceCalculate[2]"},
            {"more multipliers than texts",
             [](json& d) {
                 d["MultiValue"].push_back(10);
                 d["MultiChance"].push_back(1);
                 d["MultiChanceCalculate"].push_back(101);
             },
             "", "MultiValue"},
            {"a slot kind missing", [](json& d) { d["Exp"].erase(2); }, "", "Exp"},
        });
}

}  // namespace
