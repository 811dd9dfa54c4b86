/*
 * Exercises how a profile is loaded and how rewards are granted to it. LoadData must repair
 * incomplete hero records and store the repairs. AddReward must accept or refuse a list as a
 * whole, then update resources, buffs, heroes and the field, raise its events and save if asked.
 * The fixture counts events from the global hub, while single tests put recording lambdas into
 * UserDataLinks to see calls that leave the profile. Relaunch then shows what was really stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/battle/AbsPlayerController.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BuffData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/ResourceData.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "support/LogCapture.h"

using engine::Prefs;

namespace {

class UserProfileTest : public ProfileTest {};

TEST_F(UserProfileTest, LoadDataRepairsHeroesOfOlderSavesAndSavesThemWithUpload) {
    Prefs& store = Prefs::Protected();
    store.SetInt("HeroesData_LISA_Level", 3);
    // Empty lists are the damage to repair: loading has to fill them to ten upgrade entries and
    // two channel slots.
    store.SetString("HeroesData_LISA_Upgrade2Level", "[]");
    store.SetString("HeroesData_LISA_ListChannel", "[]");
    store.SetString("HeroesData_LISA_ListChannelLevel", "[]");
    store.SetInt("HeroesData_GON_Level", 2);  // nothing to repair
    LogIn();

    UserProfile& p = NewProfile();
    // Creating a profile reads nothing yet: amounts are 0 until LoadData runs.
    EXPECT_FALSE(p.Loaded);
    EXPECT_EQ(p.GetResouces(RESOURCE::GOLD), 0);
    p.LoadData();
    EXPECT_TRUE(p.Loaded);
    EXPECT_TRUE(Context::isInit);
    ASSERT_NE(p.Heroes, nullptr);
    const Hero* lisa = p.Heroes->GetHero(HERO::LISA);
    ASSERT_NE(lisa, nullptr);
    EXPECT_EQ(lisa->Upgrade2Level, Hero::EmptyUpgrades());
    EXPECT_EQ(lisa->ListChannel, (std::vector<HERO>{HERO::NONE, HERO::NONE}));
    EXPECT_EQ(lisa->ListChannelLevel, (std::vector<int>{0, 0}));

    // The test calls no save, so the repaired text in the store was written by the load itself.
    EXPECT_EQ(store.GetString("HeroesData_LISA_Upgrade2Level", ""), "[0,0,0,0,0,0,0,0,0,0]");
    std::vector<std::string> pushed;
    for (const auto& [n, key] : MainKeys())
        if (key.rfind("HeroesData_", 0) == 0) pushed.push_back(key);
    // The exact list also proves what is absent: LISA's level, which was fine, and any key of GON.
    EXPECT_EQ(pushed,
              (std::vector<std::string>{"HeroesData_LISA_Upgrade2Level", "HeroesData_LISA_ListChannel",
                                        "HeroesData_LISA_ListChannelLevel"}));
}

TEST_F(UserProfileTest, LoadDataRunsTheOutsideStepsOnce) {
    std::vector<std::string> steps;
    // Both hooks are set before LoadData because they run inside it. One shared list records their
    // order and would also show a second call.
    UserDataLinks::InitHeroParameters = [&] { steps.push_back("parameters"); };
    UserDataLinks::GetVolumeListHero = [&] { steps.push_back("volumes"); };
    NewProfile().LoadData();
    EXPECT_EQ(steps, (std::vector<std::string>{"parameters", "volumes"}));
}

// Starts each test with a loaded profile and with listeners that record what a grant announces.
class AddRewardTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
        hub = EventGlobalManager::Instance();
        hub->OnUpdateResource.AddListener(this, 1, [this] { ++resourceEvents; });
        // The quests are counted with the call's collect tally.
        hub->OnUpdateQuest.AddListener(this, 3, [this] { quests.push_back(P().listQuestActionOnAddReward); });
    }
    UserProfile& P() { return *profile; }
    // Fills the inner vector directly, so two entries for the same hero reach AddReward unmerged.
    RewardList List(std::vector<Reward> rewards) {
        RewardList out;
        out.AllRewards() = std::move(rewards);
        return out;
    }
    // Reaches an exact amount by applying the difference: holding 100 and wanting 5 applies -95.
    void Hold(RESOURCE code, std::int64_t q) {
        P().Resources->UpdateResource(code, q - P().GetResouces(code), false);
    }

    EventGlobalManager* hub = nullptr;
    int resourceEvents = 0;
    std::vector<std::map<QUEST_ACTION, int>> quests;
};

TEST_F(AddRewardTest, AListThatCannotBePaidChangesNothing) {
    Hold(RESOURCE::GEM, 5);
    // The gold stands first on purpose. A grant that paid entry by entry would add 100 gold before
    // finding 5 gems too few for -10.
    RewardList grant = List({Reward("GOLD", 100), Reward("GEM", -10)});
    EXPECT_FALSE(P().AddReward(grant, AnalyticEnum::Action::Other));
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), 0);
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 5);
    EXPECT_EQ(resourceEvents, 0);

    // Exactly enough: 10 gems cover the -10 and leave 0.
    Hold(RESOURCE::GEM, 10);
    EXPECT_TRUE(P().AddReward(grant, AnalyticEnum::Action::Other));
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), 100);
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 0);
    // One event for the call, not one for each of the two entries.
    EXPECT_EQ(resourceEvents, 1);
    // Saved at once: the next launch holds the same amounts.
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), 100);
    EXPECT_EQ(next.GetResouces(RESOURCE::GEM), 0);
}

TEST_F(AddRewardTest, UnknownCodeNamesAreRefusedWithAWarning) {
    // Each bad name follows a valid GOLD entry, so the gold check after the loop shows that one
    // bad entry stops the entire list.
    for (const char* code : {"GOLDEN", "", "NONE", "TOTAL"}) {
        // A new capture per name, so that an earlier warning cannot satisfy a later check.
        testing_support::LogCapture log;
        EXPECT_FALSE(P().AddReward(List({Reward("GOLD", 5), Reward(code, 1)}), AnalyticEnum::Action::Other))
            << code;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused")) << code;
    }
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), 0);
    // An empty list is payable.
    EXPECT_TRUE(P().CanGetReward(RewardList()));
    // A hero copy at a star that is no evolve level has nowhere to go.
    EXPECT_FALSE(P().CanGetReward(Reward("LISA", 1, 3)));
    EXPECT_FALSE(P().CanGetReward(Reward("LISA", 1, 26)));
}

TEST_F(AddRewardTest, ABuffIsGrantedForItsDaysAndTheBuffsAreRecomputed) {
    int buffUpdates = 0;
    UserDataLinks::UpdateBuff = [&] { ++buffUpdates; };
    EXPECT_TRUE(
        P().AddReward(List({Reward("AUTO_MERGE", 30), Reward("GOLD", 5)}), AnalyticEnum::Action::Other));
    EXPECT_TRUE(P().BuffData->BuffAvailable(BUFF::AUTO_MERGE));
    EXPECT_EQ(buffUpdates, 1);
    // A second grant extends the running buff.
    EXPECT_TRUE(P().AddReward(Reward("AUTO_MERGE", 30), AnalyticEnum::Action::Other));
    EXPECT_EQ(buffUpdates, 2);
    // Two grants of 30 days add up to 60. Day 59 is still covered, and two days later, on day 61,
    // the buff is over.
    app.clock().Advance(engine::TimeSpan::FromDays(59));
    EXPECT_TRUE(P().BuffData->BuffAvailable(BUFF::AUTO_MERGE));
    app.clock().Advance(engine::TimeSpan::FromDays(2));
    EXPECT_FALSE(P().BuffData->BuffAvailable(BUFF::AUTO_MERGE));
    // The expired buff keeps its stored record. GetBuff finds the record, while BuffAvailable also
    // depends on the time.
    EXPECT_TRUE(Relaunch().BuffData->GetBuff(BUFF::AUTO_MERGE) != nullptr);
}

TEST_F(AddRewardTest, HeroCopiesNeedAnOwnedHeroToBeTaken) {
    // The third Reward argument is the star, and a negative quantity takes copies away.
    struct Case {
        const char* name;
        Reward reward;
        bool ok;
    } before[] = {
        {"a copy at a star of a hero not owned", Reward("LISA", -1, 5), false},
        {"a hero without a star, negative", Reward("LISA", -1), false},
        {"a hero without a star, positive", Reward("LISA", 1), true},
    };
    for (const Case& c : before) EXPECT_EQ(P().CanGetReward(c.reward), c.ok) << c.name;

    // One copy at star 5 is now owned. Taking one works, but taking two, taking from star 6, or
    // taking without naming a star is refused.
    P().Heroes->AddHero(HERO::LISA, 1, 5);
    EXPECT_TRUE(P().CanGetReward(Reward("LISA", -1, 5)));
    EXPECT_FALSE(P().CanGetReward(Reward("LISA", -2, 5)));
    EXPECT_FALSE(P().CanGetReward(Reward("LISA", -1, 6)));
    EXPECT_FALSE(P().CanGetReward(Reward("LISA", -1)));
}

TEST_F(AddRewardTest, AHeroWithoutAStarComesAtStarFourAndCountsOncePerEntry) {
    PlayerInGameManager* field = PlayerInGameManager::Instance();
    // Leaves room on the field, so that the grants further down are kept off it by their own rule
    // and not by a full formation.
    BuffManager::Instance()->MaxHeroInBattle = 5;
    // Reads the field's list anew at each call, so it can be compared after every grant.
    auto spawnedHeroes = [field] {
        std::vector<HERO> out;
        for (const AbsPlayerController* unit : field->ListHeroes) out.push_back(unit->codeName);
        return out;
    };
    int slotEvents = 0;
    hub->OnUpdateSlotDamageHero.AddListener(this, 2, [&] { ++slotEvents; });

    // Two entries of one legendary hero merge in the clone: one count.
    EXPECT_TRUE(P().AddReward(List({Reward("AKASHA", 1), Reward("AKASHA", 1)}), AnalyticEnum::Action::Other));
    const Hero* akasha = P().Heroes->GetHero(HERO::AKASHA);
    ASSERT_NE(akasha, nullptr);
    EXPECT_EQ(akasha->Star, 4);
    // Both copies land in the first slot, which holds star 4.
    EXPECT_EQ(akasha->Materials, std::vector<int>{2});
    // Must hold before quests[0] is read.
    ASSERT_EQ(quests.size(), 1u);
    // The tally is 1 for each action although the quantity is 2: merged entries are counted, not
    // copies.
    EXPECT_EQ(quests[0], (std::map<QUEST_ACTION, int>{{QUEST_ACTION::COLLECT_LEGEND, 1},
                                                      {QUEST_ACTION::COLLECT_WATER, 1}}));
    EXPECT_EQ(spawnedHeroes(), std::vector<HERO>{HERO::AKASHA});
    EXPECT_TRUE(P().Formation->CheckCampaignFormationContainHero(HERO::AKASHA));
    EXPECT_EQ(slotEvents, 1);

    // Stars 4 and 5 stay two entries: two counts.
    EXPECT_TRUE(
        P().AddReward(List({Reward("AKASHA", 1, 4), Reward("AKASHA", 1, 5)}), AnalyticEnum::Action::Other));
    // The same hero at two stars cannot merge, so this call counts 2.
    EXPECT_EQ(quests.back().at(QUEST_ACTION::COLLECT_LEGEND), 2);
    // Slots follow the star from 4 upward: the 2 copies at star 4 become 3, and the copy at star 5
    // opens a second slot with 1.
    EXPECT_EQ(P().Heroes->GetHero(HERO::AKASHA)->Materials, (std::vector<int>{3, 1}));

    // A reset refund joins the collection but never the field.
    EXPECT_TRUE(P().AddReward(Reward("DOOMFIST", 1), AnalyticEnum::Action::ResetHero));
    EXPECT_NE(P().Heroes->GetHero(HERO::DOOMFIST), nullptr);
    EXPECT_EQ(spawnedHeroes().size(), 1u);

    // Outside the normal mode nothing is spawned either.
    Context::modePlay = MODE_PLAY::TRAINING_MODE;
    EXPECT_TRUE(P().AddReward(Reward("LISA", 1), AnalyticEnum::Action::Other));
    EXPECT_EQ(spawnedHeroes().size(), 1u);
    // Back to normal before the next step. Otherwise the mode would keep the hero off the field
    // and the full formation would go untested.
    Context::modePlay = MODE_PLAY::NORMAL_MODE;

    // A full formation takes no more heroes onto the field.
    BuffManager::Instance()->MaxHeroInBattle = 1;
    // AKASHA already fills the single place, so GON is granted but not spawned.
    EXPECT_TRUE(P().AddReward(Reward("GON", 1), AnalyticEnum::Action::Other));
    EXPECT_EQ(spawnedHeroes().size(), 1u);

    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Heroes->GetHero(HERO::AKASHA)->Materials, (std::vector<int>{3, 1}));
    // LISA was kept off the field by the mode, yet she was added to the collection and saved.
    EXPECT_NE(next.Heroes->GetHero(HERO::LISA), nullptr);
}

TEST_F(AddRewardTest, NovicesGoToTheFieldAndCurrenciesAreLogged) {
    PlayerInGameManager* field = PlayerInGameManager::Instance();
    std::vector<std::int64_t> earned, spent;
    UserDataLinks::LogEarnCurrency = [&](RESOURCE, AnalyticEnum::Action, std::int64_t q) {
        earned.push_back(q);
    };
    UserDataLinks::LogSpentCurrency = [&](RESOURCE, AnalyticEnum::Action, std::int64_t q) {
        spent.push_back(q);
    };

    // A quantity of 3 means three separate units, each with its own formation entry. Novices do
    // not enter the hero collection.
    EXPECT_TRUE(P().AddReward(List({Reward("NOVICE3", 3), Reward("GOLD", 40)}), AnalyticEnum::Action::Other));
    ASSERT_EQ(field->ListNovices.size(), 3u);
    for (const AbsPlayerController* unit : field->ListNovices) EXPECT_EQ(unit->codeName, HERO::NOVICE3);
    EXPECT_EQ(P().Formation->CampaignNovices.size(), 3u);
    EXPECT_EQ(P().Heroes->GetHero(HERO::NOVICE3), nullptr);
    // The last flag switches currency logging. The -15 is logged as spent with its sign kept,
    // while the 1 that follows changes the balance without being logged.
    EXPECT_TRUE(P().AddReward("GOLD", -15, AnalyticEnum::Action::Other, true, true));
    EXPECT_TRUE(P().AddReward("GOLD", 1, AnalyticEnum::Action::Other, true, false));
    EXPECT_EQ(earned, std::vector<std::int64_t>{40});
    EXPECT_EQ(spent, std::vector<std::int64_t>{-15});
    // 40 - 15 + 1 = 26.
    EXPECT_EQ(P().GetResouces(RESOURCE::GOLD), 26);
}

TEST_F(AddRewardTest, WithoutSaveTheGrantStaysInMemory) {
    // The first of the two flags is the save flag. Without it the amount changes and the event is
    // raised, but no key reaches the store.
    EXPECT_TRUE(P().AddReward("GEM", 30, AnalyticEnum::Action::Other, false, false));
    EXPECT_EQ(P().GetResouces(RESOURCE::GEM), 30);
    EXPECT_FALSE(Prefs::Protected().HasKey("ResourceData_GEM_Quantity_lowBits"));
    EXPECT_EQ(resourceEvents, 1);
}

}  // namespace
