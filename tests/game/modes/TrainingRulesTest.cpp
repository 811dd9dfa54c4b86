/*
 * Checks the training formation and damage tally rules on values built in memory, without a scene
 * or a profile. The formation tests build teams with small helpers and compare hero order and
 * positions separately, because a position stays with its slot while heroes move between slots.
 * The tally tests fill damage records by hand, let the functions write shares, times or a new
 * order into the same vector, and read it back. Rates are filled in before the sort that ranks by
 * them. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DamageInTraining.h"
#include "game/data/Hero.h"
#include "game/modes/field/TeamSide.h"
#include "game/modes/training/TrainingFormation.h"
#include "game/modes/training/TrainingTally.h"

namespace {

using V = engine::Vector3;

// Failures here are not fatal and carry this helper's line, so loops set a SCOPED_TRACE to tell
// which case failed.
void ExpectAt(V got, V want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
}

TEST(TrainingFormationTest, OpponentSlotsFillAFiveByFiveGridFromTheMiddleOut) {
    struct Case {
        int slot;
        V at;
    };
    // Slots count along x first, then down: x is slot % 5 + 1 and y is 2 - slot / 5. Slot 7 is
    // column 2 of row 1, so it stands at (3, 1).
    for (Case c : {Case{0, {1, 2, 0}}, Case{4, {5, 2, 0}}, Case{7, {3, 1, 0}}, Case{12, {3, 0, 0}},
                   Case{20, {1, -2, 0}}, Case{24, {5, -2, 0}}}) {
        SCOPED_TRACE(c.slot);
        ExpectAt(TrainingFormation::OpponentPosition(c.slot), c.at);
    }
}

TEST(TrainingFormationTest, ADraggedHeroStaysInsideItsBand) {
    struct Case {
        V pointer, at;
    };
    // The band is x -5..-1 and y -2..2. Each axis is clamped on its own and z becomes 0, so (-10,
    // 5, 3) lands on the corner (-5, 2, 0), while points inside stay as they are.
    for (Case c : {Case{{-10, 5, 3}, {-5, 2, 0}}, Case{{0.5f, -3, 0}, {-1, -2, 0}},
                   Case{{-3, 1, 0}, {-3, 1, 0}}, Case{{-4.5f, -1.5f, 0}, {-4.5f, -1.5f, 0}}}) {
        SCOPED_TRACE(c.pointer.x);
        ExpectAt(TrainingFormation::ClampDrag(c.pointer), c.at);
    }
}

std::vector<FormationUnit> Units(std::initializer_list<HERO> codes) {
    std::vector<FormationUnit> out;
    for (HERO h : codes) {
        out.emplace_back(h);
        // This lies outside the drag band, so a position carried over from the input shows up in
        // the checks.
        out.back().Position = {7, 7, 0};  // wherever the campaign had them
    }
    return out;
}
std::vector<Hero> Owned(std::initializer_list<HERO> codes) {
    std::vector<Hero> out;
    for (HERO h : codes) out.emplace_back(h);
    return out;
}
std::vector<HERO> Codes(const std::vector<FormationUnit>& team) {
    std::vector<HERO> out;
    for (const FormationUnit& u : team) out.push_back(u.CodeName);
    return out;
}

TEST(TrainingFormationTest, TheDefaultTeamIsTheCampaignsThenOwnedHeroesUpToSix) {
    using H = HERO;
    struct Case {
        const char* what;
        std::vector<FormationUnit> campaign;
        std::vector<Hero> owned;
        std::vector<HERO> team;
    };
    // Campaign heroes keep their order, and owned ones already in the team are skipped: GON and
    // JOY come first, then LISA, MAKI and PIKA. Eight campaign heroes are cut to the first six,
    // which leaves no place for NINA.
    const Case cases[] = {
        {"two campaign heroes, five owned",
         Units({H::GON, H::JOY}),
         Owned({H::LISA, H::GON, H::MAKI, H::JOY, H::PIKA}),
         {H::GON, H::JOY, H::LISA, H::MAKI, H::PIKA}},
        {"more than six in the campaign",
         Units({H::LISA, H::GON, H::AGENT_K, H::JOY, H::MAKI, H::PIKA, H::KLARA, H::LEE}),
         Owned({H::NINA}),
         {H::LISA, H::GON, H::AGENT_K, H::JOY, H::MAKI, H::PIKA}},
        {"filled from the hero list",
         {},
         Owned({H::LISA, H::GON, H::AGENT_K, H::JOY, H::MAKI, H::PIKA, H::KLARA}),
         {H::LISA, H::GON, H::AGENT_K, H::JOY, H::MAKI, H::PIKA}},
        {"no heroes", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FormationUnit> team = TrainingFormation::BuildDefault(c.campaign, c.owned);
        EXPECT_EQ(Codes(team), c.team);
        for (std::size_t i = 0; i < team.size(); ++i)
            ExpectAt(team[i].Position, TrainingFormation::SlotPosition(i));
    }
}

// Positions belong to slots: the editor writes its copy back by index.
TEST(TrainingFormationTest, TheEditorsCopyIsWrittenBackSlotBySlot) {
    std::vector<FormationUnit> saved = Units({HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI});
    // Each slot gets its own x (0, -1, -2, -3), so a position that moved along with its hero would
    // be noticed.
    for (std::size_t i = 0; i < saved.size(); ++i) saved[i].Position = {-static_cast<float>(i), 0.5f, 0};
    // WriteBack changes the saved team in place, so the old positions are kept here for
    // comparison.
    const std::vector<FormationUnit> before = saved;
    // Slot 2's hero removed and another added: it goes last, the rest move forward by code.
    TrainingFormation::WriteBack(saved, Units({HERO::LISA, HERO::GON, HERO::MAKI, HERO::PIKA}));
    EXPECT_EQ(Codes(saved), (std::vector<HERO>{HERO::LISA, HERO::GON, HERO::MAKI, HERO::PIKA}));
    // MAKI moves from slot 3 to slot 2 and now stands at x -2. The copy's own positions are
    // ignored.
    for (std::size_t i = 0; i < saved.size(); ++i) ExpectAt(saved[i].Position, before[i].Position);
    // Growing takes the new slot's position; shrinking drops the slots past the copy.
    TrainingFormation::WriteBack(saved, Units({HERO::LISA, HERO::GON, HERO::MAKI, HERO::PIKA, HERO::NINA}));
    ExpectAt(saved[4].Position, TrainingFormation::SlotPosition(4));
    TrainingFormation::WriteBack(saved, Units({HERO::NINA}));
    EXPECT_EQ(Codes(saved), std::vector<HERO>{HERO::NINA});
    ExpectAt(saved[0].Position, before[0].Position);
}

TEST(TrainingFormationTest, ASwapExchangesHeroesAndLeavesPositionsWithTheSlots) {
    std::vector<FormationUnit> team = TrainingFormation::BuildDefault(
        {}, Owned({HERO::LISA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::PIKA}));
    EXPECT_TRUE(TrainingFormation::Swap(team, 0, 4));
    EXPECT_EQ(Codes(team), (std::vector<HERO>{HERO::PIKA, HERO::GON, HERO::JOY, HERO::MAKI, HERO::LISA}));
    ExpectAt(team[0].Position, TrainingFormation::SlotPosition(0));
    // Swapping a slot with itself counts as success and changes nothing.
    EXPECT_TRUE(TrainingFormation::Swap(team, 2, 2));
    // Five heroes fill slots 0 to 4, so index 5 is refused and the team stays as it was.
    EXPECT_FALSE(TrainingFormation::Swap(team, 0, 5));  // no slot 5
    EXPECT_EQ(team[0].CodeName, HERO::PIKA);
}

// The default of 0 seconds matters: StampSurvivors takes it as a fighter whose time is not yet
// recorded.
DamageInTraining Row(HERO h, double dealt, float seconds = 0.0f, double taken = 0.0) {
    DamageInTraining r;
    r.codeName = h;
    r.totalDamage = dealt;
    r.time = seconds;
    r.totalHP = taken;
    return r;
}

TEST(TrainingTallyTest, SharesAndDamagePerSecond) {
    // The result popup: 1 more in the divisor, so all of 999 is 99.9 percent.
    std::vector<DamageInTraining> side = {Row(HERO::GON, 0), Row(HERO::LISA, 999)};
    // The returned total is the plain sum; the extra 1 goes only into the divisor of the shares.
    EXPECT_DOUBLE_EQ(TrainingTally::ResultShares(side), 999.0);
    EXPECT_EQ(side[0].codeName, HERO::LISA);  // highest first
    EXPECT_NEAR(side[0].totalDamagePercent, 99.9f, 1e-4f);
    EXPECT_EQ(side[1].totalDamagePercent, 0.0f);

    // 500 in 10 s is 50 a second; a record that fought 0 s has 0.
    side = {Row(HERO::LISA, 500, 10.0f), Row(HERO::GON, 300, 0.0f), Row(HERO::JOY, 150, 10.0f)};
    TrainingTally::DpsShares(side);
    EXPECT_DOUBLE_EQ(side[0].dps, 50.0);
    EXPECT_DOUBLE_EQ(side[1].dps, 0.0);
    // The rates are 50, 0 and 15, so the divisor is 65, with no 1 added here. The records are
    // still in input order at this point.
    EXPECT_NEAR(side[0].dpsPercent, 50.0f / 65.0f * 100.0f, 1e-3f);
    TrainingTally::SortByDps(side);
    // GON dealt more than JOY but has no rate, so it ranks last.
    EXPECT_EQ(side.back().codeName, HERO::GON);

    // Taken shares; equal records keep their order.
    side = {Row(HERO::LISA, 0, 0, 30), Row(HERO::GON, 0, 0, 10), Row(HERO::JOY, 0, 0, 30)};
    TrainingTally::HpShares(side);
    TrainingTally::SortByHp(side);
    // LISA and JOY both took 30, so the sort must be stable to keep LISA ahead. GON's share is 10
    // of 70.
    EXPECT_EQ(side[0].codeName, HERO::LISA);
    EXPECT_EQ(side[1].codeName, HERO::JOY);
    EXPECT_NEAR(side[2].hpPercent, 100.0f / 7.0f, 1e-3f);

    // Survivors fought to the end; the dead keep their time.
    TrainingTally::StampSurvivors(side = {Row(HERO::LISA, 0, 4.0f), Row(HERO::GON, 0)}, 12.5f);
    EXPECT_EQ(side[0].time, 4.0f);
    EXPECT_EQ(side[1].time, 12.5f);
}

TEST(TrainingTallyTest, EmptyAndSilentSidesShareNothing) {
    std::vector<DamageInTraining> none;
    EXPECT_DOUBLE_EQ(TrainingTally::ResultShares(none), 0.0);
    TrainingTally::DpsShares(none);
    TrainingTally::HpShares(none);
    // The times are above zero, so what is tested here is a total of zero, not a fight of zero
    // seconds.
    std::vector<DamageInTraining> silent = {Row(HERO::LISA, 0, 5.0f), Row(HERO::GON, 0, 5.0f)};
    TrainingTally::DamageShares(silent);
    TrainingTally::DpsShares(silent);
    TrainingTally::HpShares(silent);
    for (const DamageInTraining& r : silent) {
        // A 0 / 0 would give NaN, which equals nothing, so these checks would catch it.
        EXPECT_EQ(r.totalDamagePercent, 0.0f);
        EXPECT_EQ(r.dpsPercent, 0.0f);
        EXPECT_EQ(r.hpPercent, 0.0f);
    }
    EXPECT_DOUBLE_EQ(TrainingTally::ResultShares(silent), 0.0);
    // A side without units has no share of hit points: 0, not 0 / 0.
    struct Side : TeamSide {
        // The empty Init is enough to create a side that has no units.
        Side() : TeamSide(1) {}
        void Init() override {}
    } empty;
    EXPECT_EQ(empty.PercentHp(), 0.0f);
    // Having no units counts as having lost.
    EXPECT_TRUE(empty.IsLose());
}

}  // namespace
