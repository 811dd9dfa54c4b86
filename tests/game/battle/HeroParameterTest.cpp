#include <gtest/gtest.h>

#include "StatFixture.h"
#include "game/core/EventGlobalManager.h"
#include "support/LogCapture.h"

namespace {

// LISA: legendary, level 3, star 6 (evolve multiplier 1.5 x 2 = 3).
//   base       ATK 3 x (100 + 10 x 2) = 360, DEF 3 x (40 + 4 x 2) = 144, HP 3 x 1200 = 3600
//   upgrade 1  ATK1 L2: 7 % = 25.2; ATK_BASE L1: 4 % + 20 = 34.4; CRIT_RATE1 L3: +3; ATK2 in set 1: nothing
//   upgrade 2  ATK2 L1: 3 % = 10.8; CRIT_RATE1 in set 2: nothing; HP_BASE2 L2: 2 % + 150 = 222
//   team buff  own buff at star 6, past the two values, uses 20 %: ATK +72; GON (BuffAll, star 5): crit +3
//   tactic     crit +5, ATK 10 % = 36
//   commander  ATK (10 / 10 x 20 / 100 + 1) x 10 % = 30 % = 108; crit (5 x 20 / 100 + 1) x 2 = 4
//   channel    GON at channel level 1 (+50 %): ATK 15 % of GON's 120 = 18, crit 75 % of GON's 8 = 6
TEST_F(StatTest, EveryLayerOfAnOwnedHeroInTheGamesOrder) {
    keeper->Init();
    HeroParameter& lisa = Model(HERO::LISA);
    EXPECT_FLOAT_EQ(lisa.statBase->ATK, 360);
    EXPECT_FLOAT_EQ(lisa.statBase->DEF, 144);
    EXPECT_FLOAT_EQ(lisa.statBase->HP, 3600);
    EXPECT_FLOAT_EQ(lisa.statBase->CritDmg, 150);
    EXPECT_FLOAT_EQ(lisa.statUpgrade->ATK, 59.6f);
    EXPECT_FLOAT_EQ(lisa.statUpgrade->CritRate, 3);
    EXPECT_FLOAT_EQ(lisa.statUpgrade2->ATK, 10.8f);
    EXPECT_FLOAT_EQ(lisa.statUpgrade2->HP, 222);
    EXPECT_FLOAT_EQ(lisa.statUpgrade2->CritRate, 0);
    EXPECT_FLOAT_EQ(lisa.statBuffTeam->ATK, 72);
    EXPECT_FLOAT_EQ(lisa.statBuffTeam->CritRate, 3);
    EXPECT_FLOAT_EQ(lisa.statTeamTatic->ATK, 36);
    EXPECT_FLOAT_EQ(lisa.statTeamTatic->CritRate, 5);
    EXPECT_FLOAT_EQ(lisa.statCommander->ATK, 108);
    EXPECT_FLOAT_EQ(lisa.statCommander->CritRate, 4);
    EXPECT_FLOAT_EQ(lisa.statChannel->ATK, 18);
    EXPECT_FLOAT_EQ(lisa.statChannel->CritRate, 6);

    // Summed in the order base, upgrades, team buff, tactic, commander, channel.
    float atk = 360.0f;
    for (float layer : {59.6f, 10.8f, 72.0f, 36.0f, 108.0f, 18.0f}) atk = atk + layer;
    EXPECT_EQ(lisa.statAll->ATK, atk);
    EXPECT_FLOAT_EQ(lisa.statAll->ATK, 664.4f);
    EXPECT_FLOAT_EQ(lisa.statAll->DEF, 144);
    EXPECT_FLOAT_EQ(lisa.statAll->HP, 3822);
    EXPECT_FLOAT_EQ(lisa.statAll->CritRate, 31);
    EXPECT_FLOAT_EQ(lisa.statAll->ArmorNegation, 5);

    // GON: epic, level 1, star 5: ATK 120; no upgrades; LISA's fire buff does not reach water.
    HeroParameter& gon = Model(HERO::GON);
    EXPECT_FLOAT_EQ(gon.statBase->ATK, 120);
    EXPECT_FLOAT_EQ(gon.statBuffTeam->ATK, 0);
    EXPECT_FLOAT_EQ(gon.statAll->ATK, 120 + 12 + 36);
    EXPECT_FLOAT_EQ(gon.statAll->CritRate, 8 + 3 + 5 + 4);
}

TEST_F(StatTest, NovicesAndUnownedHeroesAreComputedOnceFromTheirRows) {
    keeper->Init();
    // A novice keeps its plain base, gets the team buff and the commander, never the tactic.
    HeroParameter& novice = Model(HERO::NOVICE1);
    EXPECT_EQ(novice.star, 1);
    EXPECT_FLOAT_EQ(novice.statAll->ATK, 10 + 3);  // commander 30 % of 10
    EXPECT_FLOAT_EQ(novice.statAll->CritRate, 1 + 3 + 4);
    EXPECT_FLOAT_EQ(novice.statAll->HP, 50);
    EXPECT_FLOAT_EQ(novice.statTeamTatic->ATK, 0);

    // Not owned: Refresh leaves the Init values.
    profile->Heroes->Heroes.pop_back();  // GON leaves
    keeper->Init();
    HeroParameter& gon = Model(HERO::GON);
    EXPECT_EQ(gon.level, 1);
    EXPECT_EQ(gon.star, 4);
    EXPECT_FLOAT_EQ(gon.statBase->ATK, 80);
    const float before = gon.statAll->ATK;
    buffs->CurrentTeamTactic.reset();
    gon.Refresh();
    EXPECT_EQ(gon.statAll->ATK, before);
    // Without GON owned LISA's channel share is gone.
    EXPECT_FLOAT_EQ(Model(HERO::LISA).statChannel->ATK, 0);
}

TEST_F(StatTest, TrainingAndElementTotalsUseTheirOwnTactics) {
    buffs->CurrentTeamtaticTraining = Tactic({STAT_TYPE::ATK}, {10});
    buffs->CurrentTeamtaticElement = Tactic({STAT_TYPE::CRIT_RATE}, {5});
    keeper->Init();
    HeroParameter& lisa = Model(HERO::LISA);
    // No campaign tactic, no channel.
    std::shared_ptr<HeroBaseStat> training = lisa.statAllTraining();
    EXPECT_FLOAT_EQ(training->ATK, 360 + 59.6f + 10.8f + 72 + 36 + 108);
    EXPECT_FLOAT_EQ(training->CritRate, 10 + 3 + 3 + 4);
    EXPECT_NE(training, lisa.statAllTraining());  // a new record each call

    EventGlobalManager::Instance()->OnElementUpdateTeamTatic.Raise();
    EXPECT_FLOAT_EQ(lisa.statAllElementMode->ATK, 360 + 59.6f + 10.8f + 72 + 108);
    EXPECT_FLOAT_EQ(lisa.statAllElementMode->CritRate, 10 + 3 + 3 + 4 + 5);
    EXPECT_FLOAT_EQ(Model(HERO::NOVICE1).statAllElementMode->CritRate, 0);  // novices are left alone
}

TEST_F(StatTest, TheChannelRecomputesHoldersInPlaceAndAnnouncesOnce) {
    keeper->Init();
    HeroParameter& lisa = Model(HERO::LISA);
    std::shared_ptr<HeroBaseStat> held = lisa.statAll;
    std::shared_ptr<HeroBaseStat> training = lisa.statAllTraining();
    int infos = 0;
    EventGlobalManager::Instance()->OnUpdateHeroInfo.AddListener(this, 1, [&] { ++infos; });

    // A level-up of one hero, and a star past the evolve list (no further factor).
    profile->Heroes->GetHero(HERO::LISA)->Level = 4;
    EventGlobalManager::Instance()->OnUpdateHeroParameter.Raise(HERO::LISA);
    EXPECT_EQ(infos, 1);
    EXPECT_NEAR(held->ATK - lisa.statChannel->ATK,
                390 + 0.07 * 390 + 0.04 * 390 + 20 + 0.03 * 390 + 0.2 * 390 + 0.1 * 390 + 0.3 * 390, 1e-3);
    EXPECT_FLOAT_EQ(training->ATK, 360 + 59.6f + 10.8f + 72 + 108);  // training record unchanged

    profile->Heroes->GetHero(HERO::LISA)->Star = 7;
    profile->Heroes->GetHero(HERO::GON)->Star = 4;
    EventGlobalManager::Instance()->OnUpdateHeroParameter.Raise(HERO::TOTAL);
    EXPECT_EQ(infos, 2);
    EXPECT_FLOAT_EQ(lisa.statBase->ATK, 3 * 130);
    EXPECT_FLOAT_EQ(Model(HERO::GON).statBase->ATK, 80);
    EXPECT_FLOAT_EQ(lisa.statChannel->ATK, 15 * 80 / 100.0f);
    EXPECT_EQ(held, lisa.statAll);
}

TEST_F(StatTest, LookupsOutsideTheModelsAreRefusedQuietly) {
    keeper->Init();
    testing_support::LogCapture log;
    EXPECT_EQ(keeper->GetHeroParameterByID(0), nullptr);
    EXPECT_EQ(keeper->GetHeroParameterByID(4), nullptr);
    EXPECT_TRUE(log.Messages().empty());  // a hero without a model is no fault
    // Codes 1 to 3 are in range; only NOVICE1 is among these models.
    EXPECT_EQ(keeper->GetHeroParameterByID(1), keeper->Find(HERO::NOVICE1));
    EXPECT_EQ(keeper->GetHeroParameterByID(2), nullptr);
    // The saved record reaches its model.
    EXPECT_EQ(profile->Heroes->GetHero(HERO::NOVICE1), nullptr);
    Hero novice(HERO::NOVICE1);
    EXPECT_EQ(novice.GetStat(), keeper->Find(HERO::NOVICE1));

    int infos = 0;
    EventGlobalManager::Instance()->OnUpdateHeroInfo.AddListener(this, 1, [&] { ++infos; });
    keeper->UpdateParameter(HERO::TUYU);
    EXPECT_EQ(infos, 1);
}

TEST_F(StatTest, UpgradeSlotsAtLevelZeroOrOfTheOtherSetAddNothing) {
    Hero& lisa = *profile->Heroes->GetHero(HERO::LISA);
    lisa.UpgradeLevel = {0, 1, 0, 9, 0, 0, 0, 0, 0, 0};   // only ATK_BASE at level 1
    lisa.Upgrade2Level = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};  // CRIT_RATE1 in set 2
    keeper->Init();
    EXPECT_FLOAT_EQ(Model(HERO::LISA).statUpgrade->ATK, 4 * 360 / 100.0f + 20);
    EXPECT_FLOAT_EQ(Model(HERO::LISA).statUpgrade->CritRate, 0);
    EXPECT_FLOAT_EQ(Model(HERO::LISA).statUpgrade2->CritRate, 0);
    EXPECT_FLOAT_EQ(Model(HERO::LISA).statUpgrade2->ATK, 0);
}

TEST_F(StatTest, AKeeperMadeAfterTheLoadBuildsItsModelsAtOnce) {
    EXPECT_TRUE(keeper->listHero.empty());  // the profile was never loaded
    engine::Object::Destroy(keeper->gameObject());
    app.Step();
    profile->Loaded = true;
    keeper = engine::GameObject::Create("Keeper2")->AddComponent<HeroParameterManager>();
    ASSERT_EQ(keeper->listHero.size(), 3u);
    EXPECT_FLOAT_EQ(Model(HERO::LISA).statAll->ATK, 664.4f);
    EXPECT_EQ(Hero(HERO::NOVICE1).GetStat(), &Model(HERO::NOVICE1));
}

}  // namespace
