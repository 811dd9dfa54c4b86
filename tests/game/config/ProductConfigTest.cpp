/*
 * Checks the boost lookup and the validation of ProductConfig on a small fixture table. The broken
 * cases each make one change to the fixture and give ExpectEachRefused the row and field the
 * refusal should name, where a fault in a top-level field has an empty row.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/ProductConfig.h"

namespace {

TEST(ProductConfigTest, BoostRowsAnswerWithTheLastRowOfTheKind) {
    CheckedTable<ProductConfig> loaded("ProductConfig.json", CampaignFixture("ProductConfig.json"));
    ASSERT_NE(loaded.table, nullptr) << loaded.Faults();
    // ADS has rows 0 (x1.5, 30 min) and 2 (x3, 15 min): the later one is used.
    auto ads = loaded.table->GetBoostCfg(PRODUCT_BOOST_TYPE::ADS);
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->Type, PRODUCT_BOOST_TYPE::ADS);
    EXPECT_FLOAT_EQ(ads->Effect, 3.0f);
    EXPECT_EQ(ads->Duration, 15);
    EXPECT_EQ(ads->MaxStack, 45);
    auto gem = loaded.table->GetBoostCfg(PRODUCT_BOOST_TYPE::GEM);
    ASSERT_TRUE(gem);
    EXPECT_FLOAT_EQ(gem->Effect, 2.0f);
    // A kind without a row gives an empty result, not some default boost.
    EXPECT_FALSE(loaded.table->GetBoostCfg(PRODUCT_BOOST_TYPE::NONE));
}

TEST(ProductConfigTest, BrokenTablesAreRefused) {
    using nlohmann::json;
    ExpectEachRefused<ProductConfig>(
        "ProductConfig.json", CampaignFixture("ProductConfig.json"),
        {
            {"a boost kind without a row",
             [](json& d) {
                 // Still four entries, so the list stays as long as the other boost arrays and the
                 // kind left out is the only fault.
                 d["BoostType"] = json::array({"ADS", "GEM", "ADS", "ADS"});
             },
             "", "BoostType"},
            {"boost arrays not parallel", [](json& d) { d["BoostMaxStack"].erase(3); }, "", "BoostEffect"},
            {"an unknown boost kind", [](json& d) { d["BoostType"][1] = "FREE"; }, "", "BoostType[1]"},
            {"tier arrays not parallel", [](json& d) { d["ProductTierTimescale"].erase(1); }, "",
             "ProductTierTimescale"},
            {"no tiers",
             [](json& d) {
                 // Both tier arrays are emptied together: they stay parallel, and the refusal has
                 // to come from having no tier.
                 d["ProductLimit"] = json::array();
                 d["ProductTierTimescale"] = json::array();
             },
             "", "ProductLimit"},
            {"one auto-play card",
             [](json& d) {
                 // One entry in each array keeps their lengths equal, so the number of cards is
                 // what gets refused.
                 d["AutoDuration"] = json::array({30});
                 d["AutoMaxStack"] = json::array({60});
             },
             "", "AutoDuration"},
            {"no production time", [](json& d) { d["DefaultProductTime"] = 0; }, "", "DefaultProductTime"},
        });
}

}  // namespace
