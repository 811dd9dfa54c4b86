#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "game/config/AcademyConfig.h"
#include "game/config/CampaignConfig.h"
#include "game/config/CommanderSystem.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/LevelDesign.h"
#include "game/config/ProductConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/enums/HERO.h"

// Cross-table rules of the shipped campaign and production data, which no
// single table's validation can see.
namespace {

template <typename X>
std::unique_ptr<X> Shipped(const char* file) {
    CheckedTable<X> loaded(file, ShippedTable(file));
    EXPECT_NE(loaded.table, nullptr) << loaded.Faults();
    return std::move(loaded.table);
}

TEST(ShippedCampaignProductionTest, FirstStagesFitTheStartingSquad) {
    auto design = Shipped<LevelDesign>("LevelDesign.json");
    auto heroes = Shipped<HeroSystemConfig>("HeroSystemConfig.json");
    ASSERT_TRUE(design && heroes);
    const HeroBaseStatConfig* novice1 = heroes->GetBaseStatByRarityLevel(RARITY_LEVEL::NOVICE1);
    ASSERT_NE(novice1, nullptr);
    LevelBaseConfig s1 = design->GetLevelConfig(1);
    EXPECT_LT(s1.DEF, novice1->Atk);  // a NOVICE1 hurts stage-1 enemies
    EXPECT_GT(s1.DPS, novice1->Def);  // and stage-1 enemies hurt a NOVICE1
    // Eight NOVICE1 (about two hits a second each) clear three waves of
    // eight stage-1 enemies in well under half a minute of shooting.
    float seconds = 24 * s1.HP / (8 * 2 * (novice1->Atk - s1.DEF));
    EXPECT_LT(seconds, 20.0f);
    EXPECT_GT(seconds, 3.0f);
    // Enemies keep getting stronger (more waves from 151 and 301 split the HP).
    for (int stage = 1; stage < 20000; stage += 7) {
        if (stage <= 151 && stage + 7 > 151) continue;
        if (stage <= 301 && stage + 7 > 301) continue;
        LevelBaseConfig a = design->GetLevelConfig(stage), b = design->GetLevelConfig(stage + 7);
        EXPECT_GT(b.HP, a.HP) << stage;
        EXPECT_GT(b.DPS, a.DPS) << stage;
        EXPECT_GE(b.DEF, a.DEF) << stage;
    }
}

TEST(ShippedCampaignProductionTest, ResearchLevelZeroIsTheTableDefault) {
    // The aggregator reads the research value in place of the default once the
    // academy is loaded, so level 0 must say what the defaults say.
    auto academy = Shipped<AcademyConfig>("AcademyConfig.json");
    auto product = Shipped<ProductConfig>("ProductConfig.json");
    auto subsystem = Shipped<SubsystemConfig>("SubsystemConfig.json");
    ASSERT_TRUE(academy && product && subsystem);
    auto value0 = [&](ACADEMY_RESEARCH code) { return academy->GetResearchConfig(code)->GetValue(0); };
    EXPECT_EQ(value0(ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE), product->DefaultNoviceAmount);
    EXPECT_EQ(value0(ACADEMY_RESEARCH::ADD_MAX_BALL), product->DefaultHeroBallAmount);
    EXPECT_FLOAT_EQ(value0(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME), product->DefaultProductTime);
    EXPECT_EQ(value0(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME), subsystem->BaseRushCount);
    EXPECT_EQ(value0(ACADEMY_RESEARCH::REDUCE_RUSH_COOLDOWN), subsystem->RushCooldown);
    EXPECT_EQ(value0(ACADEMY_RESEARCH::LEVEL_PER_RUSH), subsystem->BaseRushSkip);
    // Offline play counts from the start (both percentages above 0).
    EXPECT_GT(value0(ACADEMY_RESEARCH::INCREASE_OFFLINE_REWARD), 0);
    EXPECT_GT(value0(ACADEMY_RESEARCH::INCREASE_OFFLINE_SPEED), 0);
    // The academy tutorial raises REDUCE_PRODUCT_TIME to level 5 at academy
    // level 1, paid with the coins its steps grant.
    const AcademyResearchConfig* time = academy->GetResearchConfig(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME);
    long long coins = 0, cost = 0;
    const nlohmann::json tutorials = ShippedTable("TutSystemConfig.json");
    for (const auto& step : tutorials["AllTuts"]) {
        if (step["Tutorial"] != "LevelUpAcademy" || !step.contains("RewardCodeName")) continue;
        for (std::size_t i = 0; i < step["RewardCodeName"].size(); ++i)
            if (step["RewardCodeName"][i] == "ACADEMY_COIN")
                coins += step["RewardQuantity"][i].get<long long>();
    }
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(time->GetRequireAcademyLevel(level), 1) << level;
        cost += time->GetCost(level);
    }
    EXPECT_LE(cost, coins);
    // Every research gets better and dearer level by level.
    for (const AcademyResearchConfig& r : academy->Researches)
        for (int level = 1; level < r.GetMaxLevel(); ++level) {
            EXPECT_GE(r.GetCost(level), r.GetCost(level - 1)) << EnumName(r.CodeName) << " " << level;
            EXPECT_NE(r.GetValue(level), r.GetValue(level - 1)) << EnumName(r.CodeName) << " " << level;
        }
}

TEST(ShippedCampaignProductionTest, FeaturesOpenBeforeTheirTutorialsAsk) {
    auto subsystem = Shipped<SubsystemConfig>("SubsystemConfig.json");
    ASSERT_TRUE(subsystem);
    // Tutorials start at these player levels only when their feature is open.
    struct Case {
        ShortcutType feature;
        int tutorialLevel;
    } cases[] = {{ShortcutType::Training, 10}, {ShortcutType::Commander, 15}, {ShortcutType::Radar, 25},
                 {ShortcutType::Hire, 30},     {ShortcutType::Alphabet, 40},  {ShortcutType::Return, 5}};
    for (const Case& c : cases)
        EXPECT_LE(subsystem->GetLevelUnlockFeature(c.feature), c.tutorialLevel) << EnumName(c.feature);
    // The lowest level group is gated by tutorials, never by level.
    EXPECT_EQ(subsystem->DicUnlockFeatureByLevel().begin()->first, 0);
}

TEST(ShippedCampaignProductionTest, ZoneMapShowsAHeroOnEveryZoneReward) {
    auto campaign = Shipped<CampaignConfig>("CampaignConfig.json");
    ASSERT_TRUE(campaign);
    for (ZONE zone : EnumValuesBeforeTotal<ZONE>()) {
        auto rewards = campaign->GetReward(zone);
        ASSERT_TRUE(rewards && !rewards->empty()) << EnumName(zone);
        HERO hero = HERO::NONE;
        EXPECT_TRUE(EnumTryParse(rewards->front().CodeName, hero) && hero > HERO::NOVICE11) << EnumName(zone);
    }
}

TEST(ShippedCampaignProductionTest, CommanderLevelsCostMoreAsTheyGiveMore) {
    auto commander = Shipped<CommanderSystem>("CommanderSystem.json");
    ASSERT_TRUE(commander);
    for (int level = 2; level <= static_cast<int>(commander->ExpNeed.size()); ++level) {
        EXPECT_GE(commander->GetExpByLevel(level), commander->GetExpByLevel(level - 1)) << level;
        EXPECT_GE(commander->GetStatByLevel(STAT_TYPE::ATK, level),
                  commander->GetStatByLevel(STAT_TYPE::ATK, level - 1));
    }
}

}  // namespace
