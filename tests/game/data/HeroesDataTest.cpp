/*
 * Checks the owned-hero collection: granting and removing copies, values derived from a hero's
 * star and progress, first-claim flags, sort order, and loading from the protected store. Most
 * tests work on a HeroesData of their own, outside any profile, and look at both the records in
 * memory and the stored keys. Events and buff updates are recorded by the fixture, so a test can
 * also tell when a change was announced. Tamper followed by Rewritten shows which stored keys a
 * call wrote again, which is how the tests prove that nothing was saved.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/ProtectedPrefs.h"
#include "support/LogCapture.h"

using engine::Prefs;

namespace {

class HeroesDataTest : public ProfileTest {
  protected:
    // The collection is loaded before the listener and the buff hook are set, so parameterEvents
    // and buffUpdates hold just what a test causes.
    void SetUp() override {
        ProfileTest::SetUp();
        heroes.Load();
        EventGlobalManager::Instance()->OnUpdateHeroParameter.AddListener(
            this, 1, [this](HERO h) { parameterEvents.push_back(h); });
        UserDataLinks::UpdateBuff = [this] { ++buffUpdates; };
    }
    // Casts const away so a test can edit a config row in place; code that reads the row later,
    // such as GetTeamBuffValue, sees the change. The code must have a row, as the pointer is not
    // checked.
    HeroConfig& Row(HERO code) {
        return const_cast<HeroConfig&>(*config->HeroSystemCfg->GetHeroByName(code));
    }
    std::vector<HERO> Order() const {
        std::vector<HERO> out;
        for (const Hero& h : heroes.Heroes) out.push_back(h.CodeName);
        return out;
    }

    HeroesData heroes;
    std::vector<HERO> parameterEvents;
    int buffUpdates = 0;
};

TEST_F(HeroesDataTest, AFirstGrantMakesARecordWithTheGrantedCopies) {
    heroes.AddHero(HERO::AKASHA, 3, 5);
    const Hero* hero = heroes.GetHero(HERO::AKASHA);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(hero->Star, 5);
    // Entry i holds the copies at star 4 + i, so three copies at star 5 land in entry 1 and star 4
    // is filled with 0.
    EXPECT_EQ(hero->Materials, (std::vector<int>{0, 3}));
    EXPECT_EQ(hero->GetMaterialCountByStar(5), 3);
    EXPECT_EQ(hero->UpgradeLevel, Hero::EmptyUpgrades());
    EXPECT_EQ(hero->Upgrade2Level, Hero::EmptyUpgrades());
    EXPECT_EQ(hero->ListChannel, (std::vector<HERO>{HERO::NONE, HERO::NONE}));
    EXPECT_EQ(hero->EvolveRewards, (std::vector<int>{0, 0, 0, 0}));
    // A first grant announces HERO::TOTAL once instead of the hero's own code.
    EXPECT_EQ(parameterEvents, std::vector<HERO>{HERO::TOTAL});
    EXPECT_EQ(buffUpdates, 1);
    // Saved with upload at once.
    EXPECT_EQ(Prefs::Protected().GetInt("HeroesData_AKASHA_Star", 0), 5);
    EXPECT_EQ(Prefs::Protected().GetString("HeroesData_AKASHA_Materials", ""), "[0,3]");

    heroes.AddHero(HERO::LISA, 1, 4);  // the common case: one copy at star 4
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, std::vector<int>{1});
    heroes.AddHero(HERO::NOVICE2, 1, 4);  // a novice row keeps star 1
    EXPECT_EQ(heroes.GetHero(HERO::NOVICE2)->Star, 1);
}

TEST_F(HeroesDataTest, LaterGrantsAddCopiesAtTheirStar) {
    heroes.AddHero(HERO::LISA, 1, 4);
    // Drops the event of the first grant, so the empty list checked at the end shows that later
    // grants announce nothing.
    parameterEvents.clear();
    heroes.AddHero(HERO::LISA, 2, 4);
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, std::vector<int>{3});
    heroes.AddHero(HERO::LISA, -10, 4);
    // A negative grant stops at zero: 3 - 10 leaves 0, not -7, and the hero stays owned.
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, std::vector<int>{0});
    heroes.AddHero(HERO::LISA, 2, 6);  // beyond the list: it grows
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, (std::vector<int>{0, 0, 2}));
    {
        testing_support::LogCapture log;
        // Star 3 would be entry -1, so the grant is dropped with a warning that names the hero,
        // and the copies stay as they are.
        heroes.AddHero(HERO::LISA, 2, 3);  // no such star
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LISA"));
    }
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, (std::vector<int>{0, 0, 2}));
    EXPECT_TRUE(parameterEvents.empty());
    EXPECT_EQ(heroes.Heroes.size(), 1u);
    EXPECT_EQ(Prefs::Protected().GetString("HeroesData_LISA_Materials", ""), "[0,0,2]");
}

// Removal is all or nothing, unlike a negative grant, which takes what is there and stops at zero.
TEST_F(HeroesDataTest, RemovingMoreCopiesThanHeldChangesNothing) {
    heroes.AddHero(HERO::LISA, 1, 4);
    Tamper("HeroesData_");
    heroes.RemoveHero(HERO::LISA, 4, 2);
    heroes.RemoveHero(HERO::LISA, 7, 1);  // no entry at that star
    heroes.RemoveHero(HERO::GON, 4, 1);   // not owned
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, std::vector<int>{1});
    // Refused removals must not save either. The accepted one below then rewrites a single key,
    // the copies, and keeps the emptied entry as 0.
    EXPECT_TRUE(Rewritten().empty());
    heroes.RemoveHero(HERO::LISA, 4, 1);
    EXPECT_EQ(heroes.GetHero(HERO::LISA)->Materials, std::vector<int>{0});
    EXPECT_EQ(Rewritten(), std::vector<std::string>{"HeroesData_LISA_Materials"});
}

TEST_F(HeroesDataTest, EvolveRewardsAndTeamBuffFollowTheStar) {
    // The rows fit one reward for each star from 4 on. With two claimed, star 5 has nothing left
    // and star 6 has the third open; at star 8 the unclaimed fourth keeps the hero from being
    // completed.
    struct Case {
        int star;
        std::vector<int> rewards;
        bool canGet;
        bool completed;
    } cases[] = {
        {6, {1, 1, 0, 0}, true, false},
        {5, {1, 1, 0, 0}, false, false},
        {7, {1, 1, 1, 1}, false, true},
        {8, {1, 1, 1, 0}, true, false},
    };
    for (const Case& c : cases) {
        Hero h(HERO::LISA);
        h.Star = c.star;
        h.EvolveRewards = c.rewards;
        EXPECT_EQ(h.CanGetEvoReward(), c.canGet) << c.star;
        EXPECT_EQ(h.EvolveCompleted(), c.completed) << c.star;
    }

    Hero lisa(HERO::LISA);
    lisa.Star = 5;
    Row(HERO::LISA).TeamBuffValue = {2.0f};
    // Past the list the last value, as the buff text reads it; below star 4 none.
    EXPECT_EQ(lisa.GetTeamBuffValue(), 2.0f);
    EXPECT_NE(lisa.GetBuffString().find('2'), std::string::npos);
    lisa.Star = 1;
    EXPECT_EQ(lisa.GetTeamBuffValue(), 0.0f);
    lisa.Star = 5;
    Row(HERO::LISA).TeamBuffValue = {2.0f, 2.5f, 3.0f};
    // The list starts at star 4, so star 5 reads entry 1, which is 2.5. With the one-entry list
    // above, the same star lay past the end and fell back to 2.0.
    EXPECT_EQ(lisa.GetTeamBuffValue(), 2.5f);
    Row(HERO::LISA).TeamBuffStat = STAT_TYPE::NONE;
    EXPECT_EQ(lisa.GetTeamBuffValue(), 0.0f);
}

TEST_F(HeroesDataTest, ResetNeedsProgressAndNoChannel) {
    // Builds a hero without progress or channel and applies one change to it, so each check below
    // shows the effect of that change.
    auto make = [](auto change) {
        Hero h(HERO::GON);
        h.UpgradeLevel = Hero::EmptyUpgrades();
        h.Upgrade2Level = Hero::EmptyUpgrades();
        h.ListChannel = {HERO::NONE, HERO::NONE};
        change(h);
        return h;
    };
    EXPECT_FALSE(make([](Hero&) {}).CanReset());
    EXPECT_TRUE(make([](Hero& h) { h.Level = 2; }).CanReset());
    EXPECT_TRUE(make([](Hero& h) { h.Star = 5; }).CanReset());
    EXPECT_TRUE(make([](Hero& h) { h.Upgrade2Level[9] = 1; }).CanReset());
    // Level 2 alone would allow a reset, as shown above, so these last three refusals come from
    // the second field set. Here the supporter sits in the second slot, which shows that both
    // slots are looked at.
    EXPECT_FALSE(make([](Hero& h) {
                     h.Level = 2;
                     h.ListChannel[1] = HERO::LISA;
                 }).CanReset());
    EXPECT_FALSE(make([](Hero& h) {
                     h.Level = 2;
                     h.IsChanneledByOther = true;
                 }).CanReset());
    EXPECT_FALSE(make([](Hero& h) {
                     h.Level = 2;
                     h.IsFake = true;
                 }).CanReset());
}

TEST_F(HeroesDataTest, FirstClaimFlagsUseTheCodeModulo32) {
    // 41 modulo 32 is 9, so the flag is 1 << 9, or 512. One int holds the flags, so heroes whose
    // codes differ by 32 share a bit and count as claimed together.
    heroes.SetFirstRewardClaimed(HERO::TUYU);  // 41
    EXPECT_EQ(heroes.FirstClaimReward, 1 << 9);
    EXPECT_TRUE(heroes.CheckFirstClaimReward(HERO::TUYU));
    EXPECT_TRUE(heroes.CheckFirstClaimReward(HERO::NOVICE9));  // shares bit 9
    EXPECT_FALSE(heroes.CheckFirstClaimReward(HERO::LISA));
    heroes.SetFirstRewardClaimed(HERO::LISA);  // 12
    EXPECT_EQ(heroes.FirstClaimReward, (1 << 9) | (1 << 12));
    EXPECT_EQ(Prefs::Protected().GetInt("HeroesData_FirstClaimReward", 0), (1 << 9) | (1 << 12));
}

TEST_F(HeroesDataTest, SortingPutsTheFormationFirstThenCombatPoint) {
    std::map<HERO, double> power = {
        {HERO::LISA, 500}, {HERO::GON, 500}, {HERO::AKASHA, 900}, {HERO::JOY, 100}};
    // The hook refers to the local map, so it is valid just while this test body runs.
    UserDataLinks::HeroCombatPoint = [&](HERO h) { return power[h]; };
    for (HERO h : {HERO::LISA, HERO::GON, HERO::AKASHA, HERO::JOY}) heroes.AddHero(h, 1, 4);

    heroes.CalculateSortPoint();
    // Equal combat points keep their order; every hero is RARE but AKASHA.
    EXPECT_EQ(Order(), (std::vector<HERO>{HERO::AKASHA, HERO::LISA, HERO::GON, HERO::JOY}));
    // The sort point adds combat rank (4 for the strongest of four), rarity and first letter, each
    // weighted to outrank the next: 400,000 + 3,000 + 65 = 403,065 for AKASHA and 100,000 + 1,000
    // + 74 = 101,074 for JOY.
    EXPECT_EQ(heroes.GetHero(HERO::AKASHA)->SortPoint, 100'000 * 4 + 1'000 * 3 + 'A');
    EXPECT_EQ(heroes.GetHero(HERO::JOY)->SortPoint, 100'000 * 1 + 1'000 * 1 + 'J');

    // The profile's campaign formation: its hero with the lowest combat point goes first.
    UserProfile& p = NewProfile();
    p.Formation = std::make_shared<FormationData>();
    p.Formation->CampaignFormation = {FormationUnit(HERO::JOY)};
    heroes.CalculateSortPoint();
    EXPECT_EQ(Order(), (std::vector<HERO>{HERO::JOY, HERO::AKASHA, HERO::LISA, HERO::GON}));
    // The formation bonus of 10,000,000 is larger than the other parts together, so the weakest
    // hero moves to the front with 10,101,074.
    EXPECT_EQ(heroes.GetHero(HERO::JOY)->SortPoint, 10'000'000 + 100'000 * 1 + 1'000 * 1 + 'J');

    // Without a formation no hero gets the formation bonus.
    heroes.CalculateSortPoint(nullptr);
    EXPECT_EQ(Order(), (std::vector<HERO>{HERO::AKASHA, HERO::LISA, HERO::GON, HERO::JOY}));
}

TEST_F(HeroesDataTest, LoadKeepsOwnedEnabledHeroesOnly) {
    Prefs& store = Prefs::Protected();
    // GON has a star but level 0, which means not owned. MIDORI is owned by level but its row is
    // disabled, and NOVICE4 is left out in spite of its level 3.
    store.SetInt("HeroesData_GON_Level", 0);
    store.SetInt("HeroesData_GON_Star", 6);
    store.SetInt("HeroesData_LISA_Level", 7);
    store.SetInt("HeroesData_LISA_Star", 6);
    store.SetInt("HeroesData_MIDORI_Level", 3);
    store.SetInt("HeroesData_NOVICE4_Level", 3);
    Row(HERO::MIDORI).Disable = true;
    ProtectedPrefs::DeleteAll();  // the fixture's load cached the empty store

    HeroesData loaded;
    loaded.Load();
    ASSERT_EQ(loaded.Heroes.size(), 1u);
    const Hero& lisa = loaded.Heroes[0];
    EXPECT_EQ(lisa.CodeName, HERO::LISA);
    EXPECT_EQ(lisa.Level, 7);
    EXPECT_EQ(lisa.Star, 6);
    // No copies or channel levels were stored for LISA, so these are the defaults a load fills in:
    // one star-4 copy, even at star 6, and two channel levels of 0.
    EXPECT_EQ(lisa.Materials, std::vector<int>{1});
    EXPECT_EQ(lisa.ListChannelLevel, (std::vector<int>{0, 0}));

    // The dropped hero's keys stay as they were.
    Tamper("HeroesData_MIDORI");
    loaded.Save(true);
    EXPECT_TRUE(Rewritten().empty());
}

}  // namespace
