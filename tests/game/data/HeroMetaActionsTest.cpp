/*
 * Drives the commander, academy, recruitment, hire-board and item-use actions against a loaded
 * profile and checks results, payments and refusals. Tests change the shared config or the
 * profile's data in place, so that a press has a known gain, price or chance, and then call the
 * actions as taps would. Random draws are repeatable because the fixture seeds the generator, and
 * some tests seed it again themselves. The roll functions differ at their borders: FactorByRoll
 * and RewardByRoll give a roll equal to a sum to that entry, while MultiplierByRoll gives it to
 * the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/platform/Random.h"
#include "game/config/AcademyConfig.h"
#include "game/config/CommanderSystem.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/HireConfig.h"
#include "game/config/ItemSystemConfig.h"
#include "game/config/RecruitmentSystem.h"
#include "game/core/StringExtensions.h"
#include "game/data/AcademyData.h"
#include "game/data/AcademyUpgradeAction.h"
#include "game/data/CommanderActions.h"
#include "game/data/CommanderData.h"
#include "game/data/HeroesData.h"
#include "game/data/HireActions.h"
#include "game/data/HireHeroData.h"
#include "game/data/ItemUseActions.h"
#include "game/data/RecruitmentActions.h"
#include "game/data/RecruitmentData.h"
#include "game/data/ResourceData.h"

namespace {

class HeroMetaActionsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
        // Seeded after the load, so draws made while loading do not shift the sequence the tests
        // see. Adding a draw to an action changes the later ones in the same test.
        engine::Random::Seed(7);
    }
    void Set(RESOURCE r, std::int64_t quantity) {
        profile->Resources->UpdateResource(r, quantity - profile->GetResouces(r), false);
    }
    std::int64_t Held(RESOURCE r) const { return profile->GetResouces(r); }
    Commander& Boss() { return *profile->Commander->GetCurrentCommander(); }
    // A reference to the shared config: writes through it steer the actions directly. A test that
    // wants its own table takes a copy.
    CommanderSystem& Cmd() { return *config->CommanderSystemCfg; }
    // One factor only, so a press gains exactly gain.
    void FixedGain(int gain) {
        // The gain is the drawn factor times ExpBase, so 250 with a base of 1 gives 250 experience
        // on each press.
        Cmd().ExpFactor = {static_cast<float>(gain)};
        Cmd().ExpChance = {100};
        Cmd().ExpBase = 1;
    }
};

// ---- commander -------------------------------------------------------------------

TEST_F(HeroMetaActionsTest, ALevelUpCarriesOverTwoNeedsButStopsAtAGatedLevel) {
    // Each level needs 100, so a gain of 250 takes level 1 to 3 and leaves 50.
    Cmd().ExpNeed = {100, 100, 100, 100, 100};
    // Entry level - 1 holds the break cost, and 0 means that the level has no gate. This all-zero
    // row lets the first press run on.
    Cmd().LimitBreakCost = {0, 0, 0, 0, 0, 0};
    FixedGain(250);
    Set(RESOURCE::STAR_POINT, 100);
    CommanderActions::LevelUp up = CommanderActions::LevelUpCurrent(*profile);
    ASSERT_EQ(up.result, CommanderActions::Result::Done);
    EXPECT_EQ(up.levels, 2);
    EXPECT_EQ(Boss().Level, 3);
    EXPECT_EQ(Boss().CurrentExp, 50);
    EXPECT_EQ(Held(RESOURCE::STAR_POINT), 100 - Cmd().LevelUpCost);

    // Level 4 is gated: the gain stops there and the rest waits for the break.
    Cmd().LimitBreakCost = {0, 0, 0, 7, 0, 0};
    // The 50 kept and 250 gained make 300. One level takes 100, and at level 4 the cost of 7 in
    // index 3 holds back the remaining 200, though it would pay for two more levels.
    up = CommanderActions::LevelUpCurrent(*profile);
    EXPECT_EQ(Boss().Level, 4);
    EXPECT_EQ(Boss().CurrentExp, 200);
    // A press while the break is due does nothing and costs nothing.
    const std::int64_t stars = Held(RESOURCE::STAR_POINT);
    EXPECT_EQ(CommanderActions::LevelUpCurrent(*profile).result, CommanderActions::Result::Refused);
    EXPECT_EQ(Held(RESOURCE::STAR_POINT), stars);
    // The break passes the gate; the kept experience stays.
    Set(RESOURCE::SUPER_STAR_POINT, 7);
    ASSERT_TRUE(CommanderActions::LimitBreakCurrent(*profile).Ok());
    EXPECT_EQ(Boss().Level, 5);
    EXPECT_EQ(Boss().CurrentExp, 200);
    EXPECT_EQ(Held(RESOURCE::SUPER_STAR_POINT), 0);
    // Level 5 has a break cost of 0, so there is nothing to break and the answer is Refused, not
    // NotEnough, even with no points held.
    EXPECT_EQ(CommanderActions::LimitBreakCurrent(*profile).result, CommanderActions::Result::Refused);

    // Too few star points: refused, nothing changes.
    Set(RESOURCE::STAR_POINT, Cmd().LevelUpCost - 1);
    EXPECT_EQ(CommanderActions::LevelUpCurrent(*profile).result, CommanderActions::Result::NotEnough);
    EXPECT_EQ(Boss().Level, 5);
}

TEST_F(HeroMetaActionsTest, ABreakOntoTheExtraStatPaysAFirstSpreadOrLeavesItZeroWithoutGems) {
    // The shipped table: level 10 is gated, level 11 spreads 5 % of extra stat for 50 gems.
    ASSERT_GT(Cmd().GetBreakCostByLevel(10), 0);
    ASSERT_GT(Cmd().GetTotalExtraStat(11), 0);
    // Both rounds start from level 10 with an all-zero spread, since a break pays for a spread
    // only when none exists. With 0 gems the break itself still succeeds and just the spread
    // fails; with 500 the ten tenths are handed out for one payment of 50, leaving 450.
    for (int gems : {0, 500}) {
        Boss().Level = 10;
        Boss().BonusPercents.assign(Commander::kStats, 0);
        Set(RESOURCE::SUPER_STAR_POINT, 100);
        Set(RESOURCE::GEM, gems);
        CommanderActions::Break br = CommanderActions::LimitBreakCurrent(*profile);
        ASSERT_TRUE(br.Ok());
        // True in both rounds: redistributed tells that a spread was tried, and redistribution
        // tells how it ended.
        EXPECT_TRUE(br.redistributed);
        EXPECT_EQ(Boss().Level, 11);
        const int sum = std::accumulate(Boss().BonusPercents.begin(), Boss().BonusPercents.end(), 0);
        if (gems == 0) {
            EXPECT_EQ(br.redistribution, CommanderActions::Result::NotEnough);
            EXPECT_EQ(sum, 0);
        } else {
            EXPECT_EQ(br.redistribution, CommanderActions::Result::Done);
            EXPECT_EQ(sum, 10);
            EXPECT_EQ(Held(RESOURCE::GEM), gems - Cmd().GetRedistributeCost(11));
        }
    }
    // A spread already there is not re-rolled by the next break.
    Boss().Level = 20;
    const std::vector<int> spread = Boss().BonusPercents;
    const std::int64_t gems = Held(RESOURCE::GEM);
    EXPECT_FALSE(CommanderActions::LimitBreakCurrent(*profile).redistributed);
    EXPECT_EQ(Boss().BonusPercents, spread);
    EXPECT_EQ(Held(RESOURCE::GEM), gems);
}

TEST_F(HeroMetaActionsTest, SeededSpreadsGiveTenTenthsToTheStatsTheLevelHas) {
    // Copied so that emptying six stats does not change the config used for level 60. Only the
    // stats at index 0 and 2 of the result are left to share the ten tenths.
    CommanderSystem two = Cmd();
    for (auto* stat :
         {&two.DEF, &two.CritRate, &two.CritDmg, &two.ArmorNegation, &two.DmgReduction, &two.ExtraDmg})
        *stat = {0};
    // One flag for each share from 0 to 10 that index 0 can get. Over 200 seeds every split must
    // turn up, so a draw that leaves out one of the ends 0 and 10 fails.
    std::array<bool, 11> seen{};
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<int> all = CommanderActions::GetListExtraPercent(Cmd(), 60);
        EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 10);
        const std::vector<int> s = CommanderActions::GetListExtraPercent(two, 1);
        ASSERT_EQ(s.size(), 8u);
        EXPECT_EQ(s[0] + s[2], 10);
        EXPECT_EQ(s[1] + s[3] + s[4] + s[5] + s[6] + s[7], 0);
        seen[static_cast<std::size_t>(s[0])] = true;
    }
    for (int c = 0; c <= 10; ++c) EXPECT_TRUE(seen[static_cast<std::size_t>(c)]) << "ATK " << c;
}

TEST_F(HeroMetaActionsTest, LevelUpFactorsAreDrawnWithTheirChances) {
    // Running sums of the chances 60, 30 and 10. The first sum not below the roll wins: 60 still
    // gives index 0, 60.5 gives 1.
    const std::vector<float> sums = {60, 90, 100};
    struct Case {
        float roll;
        int factor;
    };
    for (const Case& c : {Case{0, 0}, Case{60, 0}, Case{60.5f, 1}, Case{90, 1}, Case{90.5f, 2}, Case{100, 2}})
        EXPECT_EQ(CommanderActions::FactorByRoll(sums, c.roll), c.factor) << c.roll;

    Cmd().ExpFactor = {1, 2, 3};
    Cmd().ExpChance = {60, 30, 10};
    // 3000 presses gain at most 9000 times ExpBase. A need above that total keeps the commander on
    // its level, away from a gate that would refuse presses.
    Cmd().ExpNeed = {1000000};
    Set(RESOURCE::STAR_POINT, 1000000);
    std::array<int, 3> drawn{};
    constexpr int kPresses = 3000;
    for (int i = 0; i < kPresses; ++i) {
        const CommanderActions::LevelUp up = CommanderActions::LevelUpCurrent(*profile);
        ASSERT_TRUE(up.Ok());
        // The drawn factor is reported as an index; index + 1 is its value only because the
        // factors set above are 1, 2 and 3.
        ASSERT_EQ(up.gain, (up.factor + 1) * Cmd().ExpBase);
        ++drawn[static_cast<std::size_t>(up.factor)];
    }
    // The expected counts are 1800, 900 and 300. The tolerances allow 120, 120 and 90 presses
    // either way, over four standard deviations each.
    EXPECT_NEAR(drawn[0] / double(kPresses), 0.6, 0.04);
    EXPECT_NEAR(drawn[1] / double(kPresses), 0.3, 0.04);
    EXPECT_NEAR(drawn[2] / double(kPresses), 0.1, 0.03);
}

// ---- academy ---------------------------------------------------------------------

TEST_F(HeroMetaActionsTest, AnUpgradePaysCoinsThatCarryTheAcademyOverTwoLevels) {
    AcademyConfig& academy = *config->AcademyCfg;
    academy.LevelExp = {0, 100, 150, 1000};
    AcademyResearch& r = *profile->Academy->GetResearch(ACADEMY_RESEARCH::ADD_MAX_BALL);
    const int cost = r.GetConfig()->GetCost(0);
    // Spent coins become academy experience. The needs are built from the price so that two levels
    // fit: at a cost of 100 they are 50 and 49, which takes level 1 to 3 with 1 left. The last
    // need is out of reach.
    academy.LevelExp = {0, cost / 2, cost / 2 - 1, 1000000};
    // Exactly one upgrade's worth, so the second attempt below must be refused for lack of coins.
    Set(RESOURCE::ACADEMY_COIN, cost);
    const AcademyUpgradeAction::Outcome up =
        AcademyUpgradeAction::Upgrade(*profile, ACADEMY_RESEARCH::ADD_MAX_BALL);
    ASSERT_EQ(up.result, AcademyUpgradeAction::Result::Done);
    EXPECT_EQ(up.level, 1);
    EXPECT_EQ(up.academyLevels, 2);
    EXPECT_EQ(profile->Academy->Level, 3);
    EXPECT_EQ(profile->Academy->Exp, cost - cost / 2 - (cost / 2 - 1));
    EXPECT_EQ(Held(RESOURCE::ACADEMY_COIN), 0);

    // Without the coins: refused, nothing changes.
    EXPECT_EQ(AcademyUpgradeAction::Upgrade(*profile, ACADEMY_RESEARCH::ADD_MAX_BALL).result,
              AcademyUpgradeAction::Result::NotEnough);
    EXPECT_EQ(r.Level, 1);
}

TEST_F(HeroMetaActionsTest, ALockedOrMaxResearchIsRefusedWithoutPaying) {
    // With this many coins a refusal cannot be put down to the price.
    Set(RESOURCE::ACADEMY_COIN, 100000000);
    AcademyResearch& r = *profile->Academy->GetResearch(ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE);
    r.Level = 3;  // its next level needs academy level 4
    profile->Academy->Level = 3;
    EXPECT_EQ(AcademyUpgradeAction::Upgrade(*profile, r.CodeName).result,
              AcademyUpgradeAction::Result::Locked);
    r.Level = r.GetConfig()->GetMaxLevel();
    profile->Academy->Level = 100;
    EXPECT_EQ(AcademyUpgradeAction::Upgrade(*profile, r.CodeName).result,
              AcademyUpgradeAction::Result::AtMax);
    EXPECT_EQ(Held(RESOURCE::ACADEMY_COIN), 100000000);
    EXPECT_EQ(r.Level, r.GetConfig()->GetMaxLevel());
}

// ---- recruitment -----------------------------------------------------------------

TEST_F(HeroMetaActionsTest, ATryAtRate100AlwaysRecruitsAndAtRate0AlmostNever) {
    RecruitmentSystem& board = *config->RecruitmentSystem;
    RecruitmentData& data = *profile->RecruitmentData;
    // All rows are changed, so the result does not depend on which heroes the board drew.
    for (RecruitmentConfig& row : board.ListConfigs) row.RecruitRate = 100;
    const HERO hero = data.CurrentHeroes[0];
    RecruitmentActions::Outcome got = RecruitmentActions::Recruit(*profile, 0);
    ASSERT_EQ(got.result, RecruitmentActions::Result::Done);
    EXPECT_TRUE(data.RecruitSuccess[0]);
    EXPECT_EQ(data.CurrentRecruitTime[0], board.FreeCountPerSlot);  // a success spends no try
    ASSERT_NE(profile->Heroes->GetHero(hero), nullptr);
    // A second tap on the recruited slot grants nothing more.
    const auto copies = profile->Heroes->GetHero(hero)->Materials;
    EXPECT_EQ(RecruitmentActions::Recruit(*profile, 0).result, RecruitmentActions::Result::Recruited);
    EXPECT_EQ(profile->Heroes->GetHero(hero)->Materials, copies);

    for (RecruitmentConfig& row : board.ListConfigs) row.RecruitRate = 0;
    // Slot 1 is used because slot 0 is already recruited. Each failure spends one try, so
    // FreeCountPerSlot failures empty the slot and the next attempt reports NoTries.
    for (int t = 0; t < board.FreeCountPerSlot; ++t)
        EXPECT_EQ(RecruitmentActions::Recruit(*profile, 1).result, RecruitmentActions::Result::Failed);
    EXPECT_EQ(data.CurrentRecruitTime[1], 0);
    EXPECT_EQ(RecruitmentActions::Recruit(*profile, 1).result, RecruitmentActions::Result::NoTries);
    EXPECT_EQ(RecruitmentActions::Recruit(*profile, 9).result, RecruitmentActions::Result::NoSlot);
}

TEST_F(HeroMetaActionsTest, BuyChargesFirstAndGrantsOnce) {
    RecruitmentData& data = *profile->RecruitmentData;
    // A price is a Reward with a negative quantity, so the amounts to hold are written with a
    // minus sign. For a price of -300, the refused attempt below holds 299.
    const Reward price = RecruitmentActions::Price(*profile, 2);
    ASSERT_LT(price.Quantity, 0);
    const RESOURCE paidIn = StringExtensions::ToEnum<RESOURCE>(price.CodeName());
    Set(paidIn, -price.Quantity - 1);
    EXPECT_EQ(RecruitmentActions::Buy(*profile, 2).result, RecruitmentActions::Result::NotEnough);
    EXPECT_FALSE(data.RecruitSuccess[2]);
    EXPECT_EQ(profile->Heroes->GetHero(data.CurrentHeroes[2]), nullptr);

    data.CurrentRecruitTime[2] = 0;  // bought even with no try left
    // Enough for two purchases, so the second is refused because the hero is already recruited,
    // and exactly one price must remain.
    Set(paidIn, -price.Quantity * 2);
    EXPECT_TRUE(RecruitmentActions::Buy(*profile, 2).Ok());
    EXPECT_EQ(RecruitmentActions::Buy(*profile, 2).result, RecruitmentActions::Result::Recruited);
    EXPECT_EQ(Held(paidIn), -price.Quantity);
    EXPECT_TRUE(data.RecruitSuccess[2]);
    EXPECT_NE(profile->Heroes->GetHero(data.CurrentHeroes[2]), nullptr);
}

TEST_F(HeroMetaActionsTest, FreeRefreshesRegenerateByWholeHoursSinceTheDueTime) {
    RecruitmentSystem& board = *config->RecruitmentSystem;
    RecruitmentData& data = *profile->RecruitmentData;
    const engine::DateTime due(2024, 1, 1, 8, 0, 0);
    // With a 60-minute RefreshTime, 130 minutes past 08:00 covers the steps at 08:00, 09:00 and
    // 10:00, so three refreshes are due. With a maximum of 3 the count is full and NextRefresh
    // stays; with 5 it moves on to 11:00.
    const engine::DateTime now = due.AddMinutes(130);
    for (int max : {3, 5}) {
        board.MaxRefreshCount = max;
        data.CurrentRefreshCount = 0;
        data.NextRefresh = due;
        EXPECT_TRUE(RecruitmentActions::Regenerate(*profile, now));
        EXPECT_EQ(data.CurrentRefreshCount, 3) << max;
        EXPECT_EQ(data.NextRefresh, max == 3 ? due : due.AddMinutes(3.0 * board.RefreshTime)) << max;
    }
    // The last round left NextRefresh three steps after due, so due itself is now too early.
    EXPECT_FALSE(RecruitmentActions::Regenerate(*profile, due));  // not due yet

    // The first refresh from full starts the timer; a later one leaves it.
    board.MaxRefreshCount = 3;
    data.CurrentRefreshCount = 3;
    const auto offer = data.CurrentHeroes;
    ASSERT_EQ(RecruitmentActions::FreeRefresh(*profile, now), RecruitmentActions::Result::Done);
    EXPECT_EQ(data.NextRefresh, now.AddMinutes(board.RefreshTime));
    // Five minutes later the count is below the maximum and the timer already runs, so the due
    // time from the first refresh holds.
    RecruitmentActions::FreeRefresh(*profile, now.AddMinutes(5));
    EXPECT_EQ(data.NextRefresh, now.AddMinutes(board.RefreshTime));
    EXPECT_EQ(data.CurrentRefreshCount, 1);
    RecruitmentActions::FreeRefresh(*profile, now);
    EXPECT_EQ(RecruitmentActions::FreeRefresh(*profile, now), RecruitmentActions::Result::NoneLeft);
    EXPECT_EQ(data.CurrentRefreshCount, 0);
}

// ---- hire board ------------------------------------------------------------------

TEST_F(HeroMetaActionsTest, TheBoardHoldsFourLegendsThreeEpicsAndTheTopNovice) {
    const HeroSystemConfig& heroes = *config->HeroSystemCfg;
    const HireConfig& hire = *config->HireCfg;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<Hire> board = HireActions::NewBoard(hire, heroes);
        ASSERT_EQ(board.size(), 8u);
        std::set<HERO> distinct;
        for (const Hire& h : board) {
            distinct.insert(h.codeName);
            // The pointer difference is the element's position, so Slot must match the order of
            // the board.
            EXPECT_EQ(h.Slot, &h - board.data());
            // Slots 0 to 3 are legends, 4 to 6 epics and 7 the novice; kind 2, 1 or 0 picks the
            // matching entry in CountInWeek and Exp.
            const std::size_t kind = h.Slot < 4 ? 2 : h.Slot < 7 ? 1 : 0;
            EXPECT_EQ(h.countLeft, hire.CountInWeek[kind]);
            EXPECT_EQ(h.expMax, hire.Exp[kind]);
            if (h.Slot < 7) {
                EXPECT_EQ(heroes.GetHeroByName(h.codeName)->Rarity,
                          h.Slot < 4 ? RARITY::LEGENDARY : RARITY::EPIC);
            }
        }
        EXPECT_EQ(distinct.size(), 8u);
        EXPECT_EQ(board[7].codeName, HERO::NOVICE11);
    }
}

TEST_F(HeroMetaActionsTest, NegotiationMarksFreeThenSpendsATicketPerPressUpToTheCap) {
    HireActions::Rebuild(*profile);
    HireHeroData& data = *profile->HireData;
    Hire& slot = *data.GetHire(0);
    // A press adds 10 here, so the score goes 10, 20, 25: the third is cut at the threshold
    // although add still reports 10, and it still costs a ticket. Three scored presses take 5
    // tickets to 2.
    slot.expMax = 25;
    config->HireCfg->MultiValue = {1};
    config->HireCfg->MultiChance = {100};
    config->HireCfg->MultiChanceCalculate = {100};
    Set(RESOURCE::HIRE_TICKET, 5);
    EXPECT_EQ(HireActions::Negotiate(*profile, 0).result, HireActions::Result::Marked);
    EXPECT_EQ(Held(RESOURCE::HIRE_TICKET), 5);
    EXPECT_EQ(data.selectedHero, 0);
    EXPECT_EQ(HireActions::HireSelected(*profile), HireActions::Result::Refused);  // score not full
    EXPECT_EQ(HireActions::Negotiate(*profile, 0).result, HireActions::Result::Scored);
    EXPECT_EQ(HireActions::Negotiate(*profile, 0).result, HireActions::Result::Scored);
    EXPECT_EQ(HireActions::Negotiate(*profile, 0).add, 10);
    EXPECT_EQ(data.scoreHire, 25);  // capped at the threshold
    EXPECT_EQ(HireActions::Negotiate(*profile, 0).result, HireActions::Result::Refused);
    EXPECT_EQ(Held(RESOURCE::HIRE_TICKET), 2);
    // Another slot asks to switch; the switch drops the score.
    EXPECT_EQ(HireActions::Negotiate(*profile, 4).result, HireActions::Result::Switch);
    // Asking for the switch changes nothing yet: the score stays and slot 0 can still be hired.
    EXPECT_EQ(data.scoreHire, 25);

    const HERO hero = slot.codeName;
    ASSERT_EQ(HireActions::HireSelected(*profile), HireActions::Result::Done);
    EXPECT_EQ(HireActions::HireSelected(*profile), HireActions::Result::Refused);  // a second tap
    EXPECT_NE(profile->Heroes->GetHero(hero), nullptr);
    EXPECT_EQ(slot.countLeft, slot.countAll - 1);
    EXPECT_EQ(data.selectedHero, HireActions::kNoSlot);
    EXPECT_EQ(data.scoreHire, 0);

    Set(RESOURCE::HIRE_TICKET, 0);
    // Nothing is selected after the hire, so this call only marks slot 4 and needs no ticket. The
    // next press would score, and that needs one.
    HireActions::Negotiate(*profile, 4);
    EXPECT_EQ(HireActions::Negotiate(*profile, 4).result, HireActions::Result::NotEnough);
    EXPECT_EQ(data.scoreHire, 0);
    EXPECT_TRUE(HireActions::ChangeNegotiate(*profile, 5));
    EXPECT_EQ(data.selectedHero, 5);
}

TEST_F(HeroMetaActionsTest, MultiplierRollsTakeTheFirstSumAboveTheRoll) {
    // A roll equal to a sum goes to the next entry, so 70 gives index 1. No sum is above 100, and
    // that roll falls back to the last index.
    const std::vector<float> sums = {70, 95, 100};
    struct Case {
        float roll;
        int index;
    };
    for (const Case& c : {Case{0, 0}, Case{69.9f, 0}, Case{70, 1}, Case{94.9f, 1}, Case{95, 2}, Case{100, 2}})
        EXPECT_EQ(HireActions::MultiplierByRoll(sums, c.roll), c.index) << c.roll;
}

TEST_F(HeroMetaActionsTest, TheBoardIsRebuiltFromSevenDaysAfterItsPeriodBeganInUtc) {
    // Nine hours east of UTC: local midnight is still the day before in UTC.
    app.clock().SetLocalOffset(engine::TimeSpan::FromHours(9));
    app.clock().Set(engine::DateTime(2024, 3, 6, 20, 0, 0));  // a Wednesday evening in UTC
    HireActions::Rebuild(*profile);
    // At 20:00 UTC the local clock already shows 05:00 of the next day, so a start on the UTC date
    // shows that the period is cut at UTC midnight.
    const engine::DateTime start = profile->HireData->timeStart;
    EXPECT_EQ(start, engine::DateTime(2024, 3, 6));
    EXPECT_FALSE(HireActions::NeedsRebuild(*profile, start.AddDays(7).AddSeconds(-1)));
    EXPECT_TRUE(HireActions::NeedsRebuild(*profile, start.AddDays(7)));
    // What was stored comes back.
    profile->HireData->scoreHire = 40;
    profile->HireData->Save(true);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.HireData->timeStart, start);
    EXPECT_EQ(next.HireData->listHireInfo.size(), 8u);
}

// ---- items -----------------------------------------------------------------------

TEST_F(HeroMetaActionsTest, FiveRandomBoxesGrantFiveMergedDraws) {
    ItemConfig box;
    box.CodeName = RESOURCE::GOLD_BOX;
    box.Useable = box.IsRandom = true;
    box.MaxCountPerUse = 10;
    // The three lists run in parallel: entry 0 is 100 GOLD with ratio 90, entry 1 is 10 GEM with
    // ratio 10.
    box.RewardCodeName = {"GOLD", "GEM"};
    box.RewardQuantity = {100, 10};
    box.RewardRatio = {90, 10};
    Set(RESOURCE::GOLD_BOX, 5);
    Set(RESOURCE::GOLD, 0);
    Set(RESOURCE::GEM, 0);
    // Six is under MaxCountPerUse, so the refusal comes from holding just five boxes.
    EXPECT_EQ(ItemUseActions::UseRandomBox(*profile, box, 6).result, ItemUseActions::Result::Refused);
    const ItemUseActions::Outcome used = ItemUseActions::UseRandomBox(*profile, box, 5);
    ASSERT_TRUE(used.Ok());
    EXPECT_EQ(Held(RESOURCE::GOLD_BOX), 0);
    // Dividing by the size of one draw counts the draws: 400 gold and 10 gems mean 4 + 1 = 5.
    EXPECT_EQ(Held(RESOURCE::GOLD) / 100 + Held(RESOURCE::GEM) / 10, 5);
    std::int64_t shown = 0;
    for (const Reward& r : used.rewards.AllRewards())
        shown += r.Quantity / (r.CodeName() == "GOLD" ? 100 : 10);
    EXPECT_EQ(shown, 5);
    EXPECT_LE(used.rewards.Count(), 2u);
    // A spent box cannot be used again.
    EXPECT_EQ(ItemUseActions::UseRandomBox(*profile, box, 1).result, ItemUseActions::Result::Refused);

    // Draws: a roll above a sum takes the entry after it; a single entry always comes.
    const std::vector<float> sums = {90, 100};
    EXPECT_EQ(ItemUseActions::RewardByRoll(sums, 90), 0u);
    EXPECT_EQ(ItemUseActions::RewardByRoll(sums, 90.5f), 1u);
    box.RewardCodeName = {"GEM"};
    box.RewardQuantity = {3};
    box.RewardRatio = {1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ItemUseActions::GetRandomReward(box), Reward("GEM", 3));
}

TEST_F(HeroMetaActionsTest, AChoiceIsGrantedOncePerBoxAndOnlyWhenTheBoxesArePaid) {
    Set(RESOURCE::ELEMENT_POINT_SELECT_100K, 4);
    Set(RESOURCE::FIRE_POINT, 0);
    // The charge carries the box count as -4, and the chosen reward is multiplied by that count: 5
    // points for each of 4 boxes gives 20.
    const Reward boxes("ELEMENT_POINT_SELECT_100K", -4);
    const ItemUseActions::Outcome got = ItemUseActions::ClaimChoice(*profile, boxes, Reward("FIRE_POINT", 5));
    ASSERT_TRUE(got.Ok());
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 20);
    EXPECT_EQ(Held(RESOURCE::ELEMENT_POINT_SELECT_100K), 0);
    // The same claim again finds no boxes: nothing granted.
    EXPECT_EQ(ItemUseActions::ClaimChoice(*profile, boxes, Reward("FIRE_POINT", 5)).result,
              ItemUseActions::Result::NotEnough);
    EXPECT_EQ(Held(RESOURCE::FIRE_POINT), 20);
}

}  // namespace
