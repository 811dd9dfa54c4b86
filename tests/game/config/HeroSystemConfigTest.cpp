/*
 * Checks the lookups, costs, merge draws, refunds and display strings of the hero tables against
 * one small fixture. SetUp parses the JSON, loads the rows and then builds the merge lists from
 * them. Each test gets its own config, so a rebuild or a draw in one test leaves the others alone.
 * The expected numbers come from the fixture's rows, and a changed row can therefore break several
 * tests at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Random.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/HeroSystemConfig.h"

namespace {

// MS_SOURCE_DIR wins when it is set; otherwise the fixture path is resolved from the working
// directory, so the tests must then be started from the source root.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The fixture is a deliberately partial table (duplicate keys, a disabled
// hero, short colour lists), so it is read without the full validation.
class HeroSystemConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ConfigReader reader("HeroSystemConfig.json");
        auto doc = reader.ParseFile(SourceDir() / "tests/fixtures/config/hero/HeroSystemConfig.json");
        // The document is optional and is dereferenced on the next line. A fatal failure in SetUp
        // also makes the framework skip the test body, so no test runs with a null cfg.
        ASSERT_TRUE(doc);
        ConfigObject root(reader, &*doc, "");
        cfg = HeroSystemConfig::Load(root);
        ASSERT_FALSE(reader.HasErrors()) << reader.Errors().front().Message();
        // Works on the rows that Load has filled in, so it has to come after it; the merge tests
        // read the lists it builds.
        cfg->CalculateMergeRatio();
    }

    std::unique_ptr<HeroSystemConfig> cfg;
};

// Lookup handed to the functions that build display strings. An unknown key comes back unchanged,
// and std::less<> lets the map be searched with a string_view without building a string first.
std::string Text(std::string_view key) {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"FIRE", "Fire"},
        {"AllLb", "All"},
        {"TeamBuff_ATK", "ATK +{0}%"},
        {"TeamBuff_CRIT_RATE", "Crit {0:0.#}"},
        {"ATK", "Attack"},
        {"CRIT_RATE", "Crit rate"}};
    auto it = texts.find(key);
    return it == texts.end() ? std::string(key) : it->second;
}

TEST_F(HeroSystemConfigTest, MergeListsSkipNovicesDisabledAndZeroWeights) {
    // LISA 2, GON 5 but disabled, AKASHA 3, the second LISA row 0.
    EXPECT_EQ(cfg->MergeRatios10, (std::vector<float>{2, 5}));
    // Heroes and ratios are parallel lists, and the ratios are running sums: LISA ends at 2 and
    // AKASHA at 2 + 3 = 5. A skipped row must be left out of both.
    EXPECT_EQ(cfg->MergeHeroes10, (std::vector<HERO>{HERO::LISA, HERO::AKASHA}));
    EXPECT_EQ(cfg->MergeRatios11, (std::vector<float>{1}));
    EXPECT_EQ(cfg->MergeHeroes11, (std::vector<HERO>{HERO::AKASHA}));

    cfg->CalculateMergeRatio();  // rebuilding gives the same lists
    EXPECT_EQ(cfg->MergeRatios10, (std::vector<float>{2, 5}));
    EXPECT_EQ(cfg->MergeHeroes10.size(), 2u);
}

TEST_F(HeroSystemConfigTest, MergeDrawTakesTheFirstSumNotBelowTheRoll) {
    EXPECT_EQ(FirstSumNotBelow(cfg->MergeRatios10, 0.0f), 0);
    EXPECT_EQ(FirstSumNotBelow(cfg->MergeRatios10, 2.0f), 0);     // inclusive: exactly 2 is LISA
    EXPECT_EQ(FirstSumNotBelow(cfg->MergeRatios10, 2.0001f), 1);  // just above is AKASHA
    EXPECT_EQ(FirstSumNotBelow(cfg->MergeRatios10, 5.0f), 1);     // the top of the roll still hits

    // The fixed seed makes the draws repeatable. With weights 2 and 3 out of 5, 200 draws are
    // ample for both heroes to turn up.
    engine::Random::Seed(7);
    std::set<HERO> seen;
    for (int i = 0; i < 200; ++i) seen.insert(cfg->GetMergeNovice10Result());
    EXPECT_EQ(seen, (std::set<HERO>{HERO::LISA, HERO::AKASHA}));
    EXPECT_EQ(cfg->GetMergeExpertResult(), HERO::AKASHA);

    // A config without rows has no sums to roll against, and the draw answers NONE.
    HeroSystemConfig empty;
    EXPECT_EQ(empty.GetMergeNovice10Result(), HERO::NONE);
}

TEST_F(HeroSystemConfigTest, RowLookupsTakeTheLastMatch) {
    ASSERT_NE(cfg->GetHeroByName(HERO::LISA), nullptr);
    EXPECT_EQ(cfg->GetHeroByName(HERO::LISA)->Prefab, "new");
    EXPECT_EQ(cfg->GetHeroByName(HERO::TUYU), nullptr);
    EXPECT_EQ(cfg->GetBaseStatByRarityLevel(RARITY_LEVEL::RARE), nullptr);  // empty list
    EXPECT_EQ(cfg->GetEvolveConfigByLevel(EVOLVE_LEVEL::STAR6)->MaterialCost, 3);
    EXPECT_EQ(cfg->GetEvolveConfigByLevel(EVOLVE_LEVEL::SUPER_EVO1_1), nullptr);

    // Unlike the lookup by name, this list keeps both LISA rows, in table order.
    auto rares = cfg->GetListHeroByRarity(RARITY::RARE);  // GON is disabled
    ASSERT_EQ(rares.size(), 2u);
    EXPECT_EQ(rares[0]->Prefab, "old");
    EXPECT_EQ(rares[1]->Prefab, "new");
    EXPECT_FALSE(cfg->GetHeroByName(HERO::NOVICE1)->IsPlayerElite());
    EXPECT_TRUE(cfg->GetHeroByName(HERO::AKASHA)->IsPlayerElite());
}

TEST_F(HeroSystemConfigTest, ColoursByRarityFallBackToWhite) {
    EXPECT_EQ(cfg->GetColor(0), ConfigColor::White());
    EXPECT_EQ(cfg->GetColor(1), (ConfigColor{0, 0, 1, 1}));
    // 128 / 255 is about 0.502 rather than 0.5, which is why the alpha is spelt out as a fraction.
    EXPECT_EQ(cfg->GetColor(2), (ConfigColor{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(cfg->GetColor(3), ConfigColor::White());  // list shorter than the rarity
    EXPECT_EQ(cfg->GetTextColor(1), ConfigColor::White());
}

TEST_F(HeroSystemConfigTest, LevelUpCosts) {
    const HeroLevelUpConfig* up = cfg->GetLevelUpConfigByRarity(RARITY::RARE);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->GetGoldNeed(2), 100);
    EXPECT_EQ(up->GetGoldNeed(12), 200);
    // Mojo costs nothing up to and including MojoStart, then grows by MojoFactor every ten levels:
    // 21 and 29 cost 3, 30 costs 2 x 3 = 6.
    EXPECT_EQ(up->GetMojoNeed(20), 0);  // MojoStart 20, MojoFactor 3
    EXPECT_EQ(up->GetMojoNeed(21), 3);
    EXPECT_EQ(up->GetMojoNeed(29), 3);
    EXPECT_EQ(up->GetMojoNeed(30), 6);

    HeroLevelUpConfig fractional;
    fractional.GoldFactor = 2.5f;
    fractional.BaseGold = 10;
    // The expected costs fit BaseGold + GoldFactor x (level - 2), here 10 + 2.5 x 1 = 12.5.
    EXPECT_EQ(fractional.GetGoldNeed(3), 12);  // 12.5 cut toward zero
}

TEST_F(HeroSystemConfigTest, TacticPrefersMoreUnitsAndKeepsTheEarlierOnATie) {
    // Must stay a reference: GetTactic returns pointers into this list and the checks compare
    // addresses, which a copy would not share.
    const auto& t = cfg->TeamTacticCfgs;
    EXPECT_EQ(cfg->GetTactic({{ELEMENT::FIRE, 2}, {ELEMENT::WATER, 1}}), &t[0]);  // 0 and 1 tie at 2 units
    EXPECT_EQ(cfg->GetTactic({{ELEMENT::FIRE, 2}, {ELEMENT::WATER, 1}, {ELEMENT::WOOD, 1}}), &t[2]);
    EXPECT_EQ(cfg->GetTactic({{ELEMENT::WATER, 1}, {ELEMENT::FIRE, 1}}), &t[1]);
    // A surplus of one element does not make up for another that a tactic asks for.
    EXPECT_EQ(cfg->GetTactic({{ELEMENT::WOOD, 5}}), nullptr);
    EXPECT_EQ(cfg->GetTacticIndex(&t[2]), 2);
    TeamTactic other;
    // Index 0 is also the answer for null and for a tactic outside the list, so 0 alone does not
    // prove a match.
    EXPECT_EQ(cfg->GetTacticIndex(&other), 0);
    EXPECT_EQ(cfg->GetTacticIndex(nullptr), 0);

    EXPECT_EQ(t[2].TotalUnit(), 3);
    EXPECT_EQ(t[2].GetListName(), "FIRE_WOOD");
    EXPECT_EQ(t[2].GetListStat(Text), "Attack +10% / Crit rate +2.5%");
}

TEST_F(HeroSystemConfigTest, TypeEffectIsNeutralWithoutARow) {
    EXPECT_FLOAT_EQ(cfg->GetTypeEffectDmg(ELEMENT::WATER, ELEMENT::FIRE), 130);  // the later WATER row
    EXPECT_FLOAT_EQ(cfg->GetTypeEffectDmg(ELEMENT::WATER, ELEMENT::WOOD), 95);
    EXPECT_FLOAT_EQ(cfg->GetTypeEffectDmg(ELEMENT::WATER, ELEMENT::NORMAL), 100);
    EXPECT_FLOAT_EQ(cfg->GetTypeEffectDmg(ELEMENT::NONE, ELEMENT::FIRE), 100);
    EXPECT_FLOAT_EQ(cfg->GetTypeEffectDmg(ELEMENT::FIRE, ELEMENT::WATER), 100);  // no FIRE row
    EXPECT_FLOAT_EQ(cfg->GetTypeEffectDmg(ELEMENT::WATER, ELEMENT::TOTAL), 100);
}

TEST_F(HeroSystemConfigTest, SlotAndUpgradeUnlocks) {
    EXPECT_EQ(cfg->GetLevelRequireToUnlockFormationSlot(1), 1);
    EXPECT_EQ(cfg->GetLevelRequireToUnlockFormationSlot(2), 5);  // the first index with cap 2
    // No index reaches a cap of 3. The answer is then a very high level, whereas the star lookups
    // below answer 0.
    EXPECT_EQ(cfg->GetLevelRequireToUnlockFormationSlot(3), 99999);

    // UnlockUpgrade by star 4..7: 1, 3, 3, 4; UnlockUpgrade2: 0, 0, 0, 2.
    EXPECT_EQ(cfg->GetStarToUnlockUpgrade(0), 4);
    // Upgrade indexes start at 0, so a star must unlock more than the index: index 2 needs a count
    // of 3, first reached at star 5.
    EXPECT_EQ(cfg->GetStarToUnlockUpgrade(2), 5);
    EXPECT_EQ(cfg->GetStarToUnlockUpgrade(3), 7);
    EXPECT_EQ(cfg->GetStarToUnlockUpgrade(4), 0);
    EXPECT_EQ(cfg->GetStarToUnlockUpgrade2(1), 7);
    EXPECT_EQ(cfg->GetStarToUnlockUpgrade2(2), 0);
}

TEST_F(HeroSystemConfigTest, EvoResetRefundWalksDownTheStars) {
    // Star 4 has no lower row to walk to, so only the hero itself comes back; the third field of a
    // hero entry is its star.
    EXPECT_EQ(cfg->GetEvoResetRefund(HERO::LISA, 1, 4), (ConfigRewardList{{"LISA", 1, 4}}));
    // Star 6: the star-5 row (copies of star 5) then the refund of star 5 itself.
    EXPECT_EQ(cfg->GetEvoResetRefund(HERO::LISA, 1, 6),
              (ConfigRewardList{{"GOLD", 1200, 0}, {"EVO_STONE", 12, 0}, {"LISA", 4, 4}}));
    // Star 7: the star-6 row spends three star-4 copies.
    EXPECT_EQ(cfg->GetEvoResetRefund(HERO::LISA, 2, 7), (ConfigRewardList{{"GOLD", 6000 + 2 * 200 + 2000, 0},
                                                                          {"EVO_STONE", 60 + 2 * 2 + 20, 0},
                                                                          {"LISA", 3 + 4, 4}}));
}

TEST_F(HeroSystemConfigTest, DismissRewardsLeaveOutZeroAmounts) {
    const HeroDismissConfig* row = cfg->GetDismissCfg(EVOLVE_LEVEL::STAR4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetRewardList(*cfg->GetHeroByName(HERO::LISA), false),
              (ConfigRewardList{{"EVO_STONE", 3, 0}, {"EXPERT_PIECE", 1, 0}}));
    // With true the amounts turn negative.
    EXPECT_EQ(row->GetRewardList(*cfg->GetHeroByName(HERO::AKASHA), true),
              (ConfigRewardList{{"WATER_POINT", -900, 0}, {"EVO_STONE", -7, 0}, {"EXPERT_PIECE", -3, 0}}));
    EXPECT_TRUE(row->GetRewardList(*cfg->GetHeroByName(HERO::NOVICE1), false).empty());
    EXPECT_EQ(cfg->GetDismissCfg(EVOLVE_LEVEL::STAR5), nullptr);
}

TEST_F(HeroSystemConfigTest, BuffStringNamesElementOrAll) {
    EXPECT_EQ(cfg->GetHeroByName(HERO::NOVICE1)->TeamBuffStat, STAT_TYPE::NONE);
    // Taken by position because GetHeroByName would return the later LISA row.
    const HeroConfig& lisa = cfg->ListHeroes[1];
    EXPECT_EQ(lisa.GetBuffString(5, Text), "[Fire] ATK +2.5%");
    EXPECT_EQ(lisa.GetBuffString(9, Text), "[Fire] ATK +2.5%");  // beyond the values: the last
    // The format {0:0.#} drops a zero decimal, hence 1 and not 1.0.
    EXPECT_EQ(cfg->GetHeroByName(HERO::AKASHA)->GetBuffString(4, Text), "[All] Crit 1");
}

}  // namespace
