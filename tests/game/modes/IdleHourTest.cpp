#include <gtest/gtest.h>

#include "IdleSession.h"
#include "engine/platform/Random.h"
#include "game/data/CampaignData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/OtherData.h"

namespace {

TEST(IdleHourTest, AnHourOfAutoPlayEarnsGoldPassesStagesClimbsTheTiersAndAKillLosesNothingReportedDone) {
    IdleSession s(2024);
    UserProfile* p = s.profile.get();
    const std::int64_t gold = p->GetResouces(RESOURCE::GOLD);
    const int stage = p->Campaign->GetCurrentZone()->CurrentStage();
    const int killAt = engine::Random::Range(600, 3000);  // from the seeded source
    s.Play(killAt);
    const std::int64_t coins = p->GetResouces(RESOURCE::ACADEMY_COIN);
    const int drops = p->Production->NoviceProductedForExpert;
    const int merge10 = p->Other->Merge10Count, merge11 = p->Other->Merge11Count;
    const std::size_t heroes = p->Heroes->Heroes.size();
    const std::size_t novices = s.built.field->ListNovices.size();
    ASSERT_GT(coins, 0);
    s.KillAndRelaunch();
    p = s.profile.get();
    EXPECT_EQ(p->GetResouces(RESOURCE::ACADEMY_COIN), coins);
    EXPECT_EQ(p->Production->NoviceProductedForExpert, drops);
    EXPECT_EQ(p->Other->Merge10Count, merge10);
    EXPECT_EQ(p->Other->Merge11Count, merge11);
    EXPECT_EQ(p->Heroes->Heroes.size(), heroes);
    EXPECT_EQ(s.built.field->ListNovices.size(), novices);  // the field stands as it was
    s.Play(3600 - killAt);
    EXPECT_GT(p->GetResouces(RESOURCE::GOLD), gold);
    EXPECT_GT(p->Campaign->GetCurrentZone()->CurrentStage(), stage);
    int highest = 0;
    for (AbsPlayerController* u : s.built.field->ListNovices)
        highest = std::max(highest, EnumToInt(u->codeName));
    EXPECT_GE(highest, 7);
}

// Auto play never merges NOVICE10 or NOVICE11 pairs, and a new player's
// eight field slots end at NOVICE8, so heroes come to a player who has
// bought research and looks in: every five minutes of the hour the player
// drags each NOVICE10 and NOVICE11 pair together. The tutorial's hero
// carries the campaign meanwhile, as the stage table expects.
TEST(IdleHourTest, AMidGameHourWithThePlayerLookingInEndsWithHeroesOnTheFieldThatAKillKeeps) {
    IdleSession s(2024, IdleSession::Start::MidGame);
    UserProfile* p = s.profile.get();
    ASSERT_EQ(s.buffs->MaxNoviceInBattle, 12);
    const std::int64_t gold = p->GetResouces(RESOURCE::GOLD);
    const int stage = p->Campaign->GetCurrentZone()->CurrentStage();
    ASSERT_EQ(p->Heroes->Heroes.size(), 1u);  // the tutorial's hero
    ASSERT_EQ(s.built.field->ListHeroes.size(), 1u);
    const int killAt = 5 * engine::Random::Range(8, 11);  // minutes, from the seeded source
    int minutes = 0;
    int dragged = 0;
    auto playTo = [&](int end) {
        for (; minutes < end; minutes += 5) {
            s.Play(300);
            dragged += s.PlayerMergesTopPairs();
        }
    };
    playTo(killAt);
    ASSERT_GT(dragged, 0);
    const std::size_t owned = p->Heroes->Heroes.size();
    const std::size_t onField = s.built.field->ListHeroes.size();
    const int merge10 = p->Other->Merge10Count, merge11 = p->Other->Merge11Count;
    ASSERT_GT(owned, 1u);  // merged heroes beside the tutorial's
    ASSERT_GT(onField, 1u);
    s.KillAndRelaunch();
    p = s.profile.get();
    EXPECT_EQ(p->Heroes->Heroes.size(), owned);
    EXPECT_EQ(s.built.field->ListHeroes.size(), onField);  // the heroes stand again
    EXPECT_EQ(p->Other->Merge10Count, merge10);
    EXPECT_EQ(p->Other->Merge11Count, merge11);
    playTo(60);
    EXPECT_GT(p->GetResouces(RESOURCE::GOLD), gold);
    EXPECT_GT(p->Campaign->GetCurrentZone()->CurrentStage(), stage);
    EXPECT_GT(s.built.field->ListHeroes.size(), 1u);
    for (AbsPlayerController* hero : s.built.field->ListHeroes) EXPECT_GT(EnumToInt(hero->codeName), 11);
}

TEST(IdleHourTest, TwoRunsOfTheSameSeededHourEndInTheSameSavedData) {
    std::map<std::string, std::string> first;
    for (int run = 0; run < 2; ++run) {
        IdleSession s(77);
        s.Play(3600);
        if (run == 0) {
            first = IdleSession::Dump();
        } else {
            const std::map<std::string, std::string> second = IdleSession::Dump();
            EXPECT_EQ(first.size(), second.size());
            for (const auto& [key, value] : first)
                EXPECT_EQ(second.count(key) ? second.at(key) : "<missing>", value) << key;
        }
    }
    EXPECT_GT(first.size(), 50u);
}

}  // namespace
