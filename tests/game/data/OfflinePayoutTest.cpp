#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/enums/BUFF.h"
#include "game/data/Buff.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/ClaimActions.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/ZoneData.h"

namespace {

const engine::DateTime kLogoff(2024, 3, 5, 8, 0, 0);  // UTC; local time is the same unless a test moves it
using Tiers = std::array<int, OfflineSettlement::kTiers>;

class OfflinePayoutTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
        Prepare();
    }
    // Stage 1 of a zone whose record is 1000 (every stage below 0.7 of it: 15 s
    // each), logged off at kLogoff, nothing paid yet, no auto play.
    void Prepare(engine::DateTime autoEnd = kLogoff.AddDays(-1)) {
        ZoneData* zone = profile->Campaign->GetCurrentZone();
        zone->MaxStage = 1000;
        zone->SetCurrentStage(1);
        zone->SetCurrentMaxStage(1);
        profile->Other->LastTimeLogoff = kLogoff;
        profile->Other->LastTimeLogoffUtc = kLogoff;
        profile->Other->OfflineSettledUtc = engine::DateTime();
        profile->Production->AutoPlayEndTime = autoEnd;
        profile->SaveAll(false);
        placed.clear();
    }
    static OfflineRates Rates(float speed = 100, float reward = 100) { return {speed, reward, 3.0f, 12.0f}; }
    ActionResult PayAt(engine::DateTime nowUtc, OfflineSettlement& out, OfflineRates rates = Rates()) {
        return ClaimActions::OfflinePayout(
            *profile, rates, nowUtc, nowUtc, [&](HERO h) { placed.push_back(h); }, out);
    }
    ActionResult Pay(double secondsAway, OfflineSettlement& out, OfflineRates rates = Rates()) {
        return PayAt(kLogoff.AddSeconds(secondsAway), out, rates);
    }
    std::int64_t Gold() { return profile->GetResouces(RESOURCE::GOLD); }
    int Stage() { return profile->Campaign->GetCurrentZone()->CurrentStage(); }

    std::vector<HERO> placed;
};

// The stages run at the offline speed, 15 s each here; the last partial
// stage gives nothing; the gold is the sum of the stages cleared.
TEST_F(OfflinePayoutTest, StagesAndGoldFollowTheOfflineSpeed) {
    struct Case {
        double away;
        float speed, reward;
        int cleared;
    };
    const Case cases[] = {
        {601, 100, 100, 40},      // 40 x 15 = 600
        {601, 50, 200, 40},       // the same factor
        {599, 100, 100, 39},      //
        {601, 0, 100, 0},         // no speed: nothing
        {180000, 100, 100, 999},  // 50 h counts 43200 s: 2880 stages, stopped by the record
    };
    for (const Case& c : cases) {
        Prepare();
        const std::int64_t gold = Gold();
        OfflineSettlement out;
        ASSERT_EQ(Pay(c.away, out, Rates(c.speed, c.reward)), ActionResult::Done) << c.away;
        EXPECT_EQ(out.stageBefore, 1);
        EXPECT_EQ(out.stageAfter, 1 + c.cleared) << c.away;
        EXPECT_EQ(Stage(), 1 + c.cleared);
        EXPECT_EQ(out.timeReal, static_cast<int>(c.away));
        EXPECT_FALSE(out.isAuto);
        EXPECT_TRUE(placed.empty());
        if (c.cleared < 999) {
            EXPECT_EQ(out.gold, static_cast<std::int64_t>(c.cleared) * (c.cleared + 1) / 2) << c.away;
        }
        EXPECT_EQ(Gold() - gold, out.gold);
    }
}

// At the record the stage stays and every further pass pays the record.
TEST_F(OfflinePayoutTest, AtTheRecordEachPassPaysTheRecord) {
    ZoneData* zone = profile->Campaign->GetCurrentZone();
    zone->MaxStage = 10;
    zone->SetCurrentStage(10);
    OfflineSettlement out;
    // Stage 8 is 0.8 of the record: 30 s a pass; the partial 21st pays nothing.
    ASSERT_EQ(Pay(20 * 30 + 25, out), ActionResult::Done);
    EXPECT_EQ(out.stageAfter, 10);
    EXPECT_EQ(out.gold, 200);
}

// The auto-play novices, merged pairwise (ball time 3 s: one per 30 s),
// counted toward the expert bonus and each placed on the field.
TEST_F(OfflinePayoutTest, AutoPlayNovicesMergeUpTheTiers) {
    struct Case {
        double away;
        Tiers tiers;
    };
    const Case cases[] = {
        {3840, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},       // 128 NOVICE1: one NOVICE8
        {3600, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0}},       // 120
        {1023 * 30, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // 2^10 - 1
    };
    for (const Case& c : cases) {
        Prepare(kLogoff.AddDays(1));
        const int expertBefore = profile->Production->NoviceProductedForExpert;
        OfflineSettlement out;
        ASSERT_EQ(Pay(c.away, out), ActionResult::Done);
        EXPECT_TRUE(out.isAuto);
        EXPECT_EQ(out.novices, c.tiers) << c.away;
        int weight = 0;
        Tiers onField{};
        for (HERO h : placed) ++onField[static_cast<std::size_t>(EnumToInt(h) - 1)];
        for (int i = 0; i < OfflineSettlement::kTiers; ++i) weight += c.tiers[i] << i;
        EXPECT_EQ(profile->Production->NoviceProductedForExpert - expertBefore, weight);
        EXPECT_EQ(onField, c.tiers);
    }
}

// The window is the part of the absence auto play covered: time that ran
// out while away still counts, the stages run on the whole absence, and the
// permanent buff covers it all up to the configured hours.
TEST_F(OfflinePayoutTest, TheAutoWindowIsThePartOfTheAbsenceAutoPlayCovered) {
    OfflineSettlement out;
    Prepare(kLogoff.AddSeconds(300));  // ran out 5 minutes into a 2-hour absence
    ASSERT_EQ(Pay(7200, out), ActionResult::Done);
    EXPECT_TRUE(out.isAuto);
    EXPECT_EQ(out.novices[3], 1);  // 10 novices = NOVICE4 + NOVICE2
    EXPECT_EQ(out.novices[1], 1);
    EXPECT_EQ(out.stageAfter, 1 + 480);  // 7200 / 15

    Prepare(kLogoff.AddSeconds(-1));  // ended before the logoff
    ASSERT_EQ(Pay(7200, out), ActionResult::Done);
    EXPECT_FALSE(out.isAuto);
    EXPECT_TRUE(placed.empty());

    Prepare();
    profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
    OfflineRates rates = Rates();
    rates.maxOfflineHours = 1.0f;
    ASSERT_EQ(Pay(7200, out, rates), ActionResult::Done);
    EXPECT_TRUE(out.isAuto);
    EXPECT_EQ(out.novices[6], 1);  // 3600 s: 120 novices
    EXPECT_EQ(out.novices[3] + out.novices[4] + out.novices[5], 3);
}

// Each second away is paid once: a second payout, a clock moved back, and
// forward again to where it was pay nothing and move nothing back; what was
// paid is stored with the paid time.
TEST_F(OfflinePayoutTest, AnAbsenceIsPaidOnceWhateverTheClockDoes) {
    OfflineSettlement out;
    const engine::DateTime forward = kLogoff.AddHours(2);
    ASSERT_EQ(PayAt(forward, out), ActionResult::Done);
    const std::int64_t gold = Gold();
    const int stage = Stage();
    EXPECT_EQ(PayAt(forward, out), ActionResult::Refused);

    // Back an hour: nothing paid, the stage and the expert count unchanged.
    profile->Other->LastTimeLogoffUtc = forward.AddMinutes(1);
    const int expert = profile->Production->NoviceProductedForExpert;
    EXPECT_EQ(PayAt(kLogoff.AddHours(1), out), ActionResult::Refused);
    EXPECT_EQ(out.gold, 0);
    // A run played in the past logs off there; forward to the first time again.
    profile->Other->LastTimeLogoffUtc = kLogoff.AddHours(1).AddMinutes(5);
    EXPECT_EQ(PayAt(forward, out), ActionResult::Refused);
    EXPECT_EQ(profile->Production->NoviceProductedForExpert, expert);

    UserProfile& next = Relaunch();
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), gold);
    EXPECT_EQ(next.Campaign->GetCurrentZone()->CurrentStage(), stage);
    EXPECT_EQ(next.Other->OfflineSettledUtc, forward);
    EXPECT_EQ(ClaimActions::OfflinePayout(
                  next, Rates(), forward, forward, [](HERO) {}, out),
              ActionResult::Refused);
}

// A save from before the UTC logoff reads the local one at the current offset.
TEST_F(OfflinePayoutTest, ASaveWithoutTheUtcLogoffUsesTheLocalOne) {
    profile->Other->LastTimeLogoffUtc = engine::DateTime();
    profile->Other->LastTimeLogoff = kLogoff.AddHours(7);  // local, UTC+7
    const engine::DateTime nowUtc = kLogoff.AddSeconds(601);
    EXPECT_EQ(ClaimActions::OfflineStart(*profile, nowUtc, nowUtc.AddHours(7)), kLogoff);
}

}  // namespace
