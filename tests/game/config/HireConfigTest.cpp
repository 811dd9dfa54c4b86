/*
 * Checks that the shipped hire table loads, that edited copies of it are refused, and that
 * ValidateBoard reports a hero list too small for the board.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/ConfigReader.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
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
                 // All three lists grow together, and 101 is the last sum of 100 plus the new
                 // chance of 1, so the lack of a matching text is what gets reported.
                 d["MultiValue"].push_back(10);
                 d["MultiChance"].push_back(1);
                 d["MultiChanceCalculate"].push_back(101);
             },
             "", "MultiValue"},
            {"a slot kind missing", [](json& d) { d["Exp"].erase(2); }, "", "Exp"},
        });
}

TEST(HireConfigTest, TheBoardNeedsFourLegendsAndThreeEpicsThatAreNotDisabled) {
    struct Case {
        int legends, epics, disabledLegends;
        std::size_t errors;
    };
    // Each rarity that falls short adds one error, however many heroes are lacking: 2 legends and
    // 1 epic give 2. Disabled heroes do not count, so 5 legends with 2 disabled leave 3, one below
    // the required four.
    for (const Case& c :
         {Case{4, 3, 0, 0}, Case{3, 3, 0, 1}, Case{4, 2, 0, 1}, Case{5, 3, 2, 1}, Case{2, 1, 0, 2}}) {
        HeroSystemConfig heroes;
        for (int i = 0; i < c.legends; ++i) {
            HeroConfig h;
            h.Rarity = RARITY::LEGENDARY;
            h.Disable = i < c.disabledLegends;
            heroes.ListHeroes.push_back(h);
        }
        for (int i = 0; i < c.epics; ++i) {
            HeroConfig h;
            h.Rarity = RARITY::EPIC;
            heroes.ListHeroes.push_back(h);
        }
        ConfigReader reader("HireConfig.json");
        HireConfig::ValidateBoard(heroes, reader);
        EXPECT_EQ(reader.Errors().size(), c.errors) << c.legends << " legends, " << c.epics << " epics";
    }
}

}  // namespace
