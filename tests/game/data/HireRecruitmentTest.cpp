/*
 * Covers the recruitment board and the hire slots: how a roll picks a hero, what a refresh offers,
 * and what survives saving and loading. Draw tests edit the shared config table and then ask a
 * RecruitmentData for heroes, while storage tests write raw keys or save a part and load it again.
 * The lists of an offer run in parallel, one entry for each slot, so several tests check that
 * their lengths agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/Random.h"
#include "game/config/RecruitmentSystem.h"
#include "game/data/HireHeroData.h"
#include "game/data/RecruitmentData.h"
#include "support/LogCapture.h"

namespace {

class HireRecruitmentTest : public ProfileTest {
  protected:
    // Returns the live config, so a test's edits to rows and ratios take effect in the draws that
    // follow.
    RecruitmentSystem& Board() { return *config->RecruitmentSystem; }
    // The main (upload) queue holds a change of the key.
    bool Uploads(const std::string& key) {
        for (const auto& [n, k] : MainKeys())
            if (k == key) return true;
        return false;
    }
};

TEST_F(HireRecruitmentTest, ARollFallsOnTheRowWhoseRangeEndsAtOrAboveIt) {
    RecruitmentSystem& board = Board();
    // The sums are running totals that match ListConfigs by position, so four rows cover both the
    // three-entry and the four-entry cases.
    board.ListConfigs.resize(4);
    const std::vector<HERO> heroes = {HERO::LISA, HERO::GON, HERO::TUYU, HERO::MIDORI};
    for (std::size_t i = 0; i < heroes.size(); ++i) board.ListConfigs[i].HeroCodeName = heroes[i];
    RecruitmentData data;
    struct Case {
        std::vector<float> sums;
        float roll;
        HERO hero;
    };
    for (const Case& c : {Case{{10, 30, 60}, 0.0f, HERO::LISA}, Case{{10, 30, 60}, 10.0f, HERO::LISA},
                          Case{{10, 30, 60}, 10.5f, HERO::GON}, Case{{10, 30, 60}, 60.0f, HERO::TUYU},
                          // Rows without a chance are never hit, not even by a roll of 0.
                          Case{{0, 10, 10, 20}, 0.0f, HERO::GON}, Case{{0, 10, 10, 20}, 10.0f, HERO::GON},
                          Case{{0, 10, 10, 20}, 10.01f, HERO::MIDORI}}) {
        // The first range that reaches the roll wins: with 10, 30, 60 a roll of 10 is still LISA
        // and 10.5 is GON. In 0, 10, 10, 20 the first and third rows add nothing to the total, so
        // a roll of 0 skips to GON and 10.01 passes TUYU and gives MIDORI.
        const RecruitmentConfig* row = data.GetHeroByRoll(c.sums, c.roll);
        ASSERT_NE(row, nullptr) << c.roll;
        EXPECT_EQ(row->HeroCodeName, c.hero) << "roll " << c.roll;
    }
    // With a total of zero, or no rows at all, there is nothing to draw and the result is null,
    // which callers have to expect.
    EXPECT_EQ(data.GetRandomHero({0, 0, 0}), nullptr);
    EXPECT_EQ(data.GetRandomHero({}), nullptr);
}

TEST_F(HireRecruitmentTest, ARefreshOffersDistinctHeroesWithTheirFreeTries) {
    ASSERT_EQ(Board().RecruitmentSlot, 3);
    RecruitmentData data;
    for (int round = 0; round < 100; ++round) {
        // Fixed seeds make a failing round repeatable. A hundred of them give a duplicate hero,
        // which depends on the draw, many chances to appear.
        engine::Random::Seed(round);
        data.Refresh();
        ASSERT_EQ(data.CurrentHeroes.size(), 3u);
        EXPECT_EQ(std::set<HERO>(data.CurrentHeroes.begin(), data.CurrentHeroes.end()).size(), 3u);
        EXPECT_EQ(data.CurrentRecruitTime, std::vector<int>(3, Board().FreeCountPerSlot));
        EXPECT_EQ(data.RecruitSuccess, std::vector<bool>(3, false));
    }
}

TEST_F(HireRecruitmentTest, ARefreshWithTooFewDrawableHeroesOffersThoseItHas) {
    // Two heroes with a chance, the same hero twice among them.
    RecruitmentSystem& board = Board();
    for (RecruitmentConfig& row : board.ListConfigs) row.Ratio = 0.0f;
    board.ListConfigs[0].Ratio = 5.0f;
    board.ListConfigs[1].Ratio = 5.0f;
    // Three rows can be drawn, but the third repeats the first row's hero, so two distinct heroes
    // remain for three slots. The refresh has to stop there with a warning instead of drawing for
    // ever, and its lists are two long, not padded to three.
    board.ListConfigs[2].HeroCodeName = board.ListConfigs[0].HeroCodeName;
    board.ListConfigs[2].Ratio = 5.0f;
    testing_support::LogCapture log;
    RecruitmentData data;
    data.Refresh();
    ASSERT_EQ(data.CurrentHeroes.size(), 2u);
    EXPECT_NE(data.CurrentHeroes[0], data.CurrentHeroes[1]);
    EXPECT_EQ(data.CurrentRecruitTime.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "only 2 distinct heroes"));
}

TEST_F(HireRecruitmentTest, EveryWriteOfTheRecruitmentPartUploads) {
    RecruitmentData data;
    data.Load();
    data.Save(false);
    data.AdsWatched = 2;
    // Passing false does not ask for an upload, yet the change must still land in the main queue
    // and leave the cache queue empty.
    data.Save(false);
    EXPECT_TRUE(Uploads("RecruitmentData_AdsWatched"));
    EXPECT_TRUE(CacheKeys().empty());
}

TEST_F(HireRecruitmentTest, TheProfileLoadsTheRecruitmentBoardAndFillsAnEmptyOne) {
    UserProfile& p = NewProfile();
    p.LoadData();
    ASSERT_NE(p.RecruitmentData, nullptr);
    EXPECT_EQ(p.RecruitmentData->CurrentHeroes.size(), 3u);
    EXPECT_EQ(p.RecruitmentData->CurrentRefreshCount, Board().MaxRefreshCount);
    // Full refreshes: the next one is already due.
    EXPECT_EQ(p.RecruitmentData->NextRefresh, app.clock().Now().AddHours(-1));

    // The relaunch destroys the first profile: keep what it held.
    auto offer = p.RecruitmentData->CurrentHeroes;
    UserProfile& next = Relaunch();
    // A stored offer is kept over a restart; drawing again on load would let a player change the
    // offer by relaunching.
    EXPECT_EQ(next.RecruitmentData->CurrentHeroes, offer);
}

TEST_F(HireRecruitmentTest, AStoredOfferWithShortListsIsPaddedSlotBySlot) {
    engine::Prefs::Protected().SetString("RecruitmentData_CurrentHeroes", "[12,13,41]");
    engine::Prefs::Protected().SetString("RecruitmentData_CurrentRecruitTime", "[2]");
    testing_support::LogCapture log;
    RecruitmentData data;
    data.Load();
    // The stored entry stays in its slot and the missing ones become 0, not the free tries a
    // refresh would give.
    EXPECT_EQ(data.CurrentRecruitTime, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(data.RecruitSuccess, std::vector<bool>(3, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "RecruitmentData"));
}

TEST_F(HireRecruitmentTest, OnlyTheStoredHireSlotsAreLoaded) {
    for (int slot : {0, 5}) {
        engine::Prefs::Protected().SetInt("HireHeroData_" + std::to_string(slot) + "_codeName",
                                          EnumToInt(HERO::GON));
        engine::Prefs::Protected().SetInt("HireHeroData_" + std::to_string(slot) + "_countLeft", slot + 1);
    }
    engine::Prefs::Protected().SetInt("HireHeroData_3_countLeft", 9);  // no code: no slot
    HireHeroData hire;
    hire.Load();
    ASSERT_EQ(hire.listHireInfo.size(), 2u);
    EXPECT_EQ(hire.listHireInfo[0].Slot, 0);
    // The position in the list is not the slot number: slot 5 is the second entry. GetHire
    // therefore searches by Slot, and gives null for slot 3, which has a count but no hero.
    EXPECT_EQ(hire.listHireInfo[1].Slot, 5);
    EXPECT_EQ(hire.GetHire(5)->countLeft, 6);
    EXPECT_EQ(hire.GetHire(3), nullptr);
}

TEST_F(HireRecruitmentTest, ANewHireWeekReplacesLastWeeksPointsAfterARestart) {
    UserProfile& p = NewProfile();
    p.LoadData();
    // Last week's state is stored with a score of 45 and slot 2 in use, so the new week has old
    // values to replace under the same keys.
    p.HireData->listHireInfo = {{2, HERO::LISA, 1, 3, 50}};
    p.HireData->selectedHero = 2;
    p.HireData->scoreHire = 45;
    p.HireData->Save(true);

    // The hire screen starts the new week with a new part.
    auto week = std::make_shared<HireHeroData>();
    week->listHireInfo = {{2, HERO::TUYU, 3, 3, 60}};
    week->selectedHero = -1;
    // The new part never held the old 45, so its 0 may look like no change. It has to be written
    // all the same, or the relaunch would bring last week's score back.
    week->scoreHire = 0;
    week->timeStart = app.clock().Now();
    week->Save(true);

    UserProfile& next = Relaunch();
    EXPECT_EQ(next.HireData->scoreHire, 0);
    EXPECT_EQ(next.HireData->selectedHero, -1);
    ASSERT_EQ(next.HireData->listHireInfo.size(), 1u);
    EXPECT_EQ(next.HireData->listHireInfo[0], (Hire{2, HERO::TUYU, 3, 3, 60}));
}

}  // namespace
