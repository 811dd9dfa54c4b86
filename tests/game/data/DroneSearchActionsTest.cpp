/*
 * Drives the whole life of a drone search through DroneSearchActions: buying slots, starting,
 * claiming by the hour, shortening the wait, and discarding. Each test sets exact balances with
 * Hold, calls an action, and then checks the outcome together with purse, slot list and reminders,
 * since a refused action must leave them alone. Time moves only when a test advances the fake
 * clock. Several tests relaunch the profile to prove that the action itself saved its result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "ReminderFixture.h"
#include "game/config/ConfigDroneSearchManager.h"
#include "game/data/DroneSearchActions.h"
#include "game/data/DroneSearchData.h"
#include "game/data/ResourceData.h"

namespace {

class DroneSearchActionsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        UserProfile& p = NewProfile();
        p.LoadData();
        user = &p;
        reminders.Connect();
    }
    // UpdateResource takes a change, not a new total, so the difference is passed: with 250 held,
    // Hold(r, 100) sends -150. The save makes the balance survive a relaunch.
    void Hold(RESOURCE r, std::int64_t n) {
        user->Resources->UpdateResource(r, n - user->GetResouces(r), false);
        user->Resources->Save(true);
    }
    DroneSearchData& Drones() { return *user->DroneSearch; }
    std::vector<int> Slots() {
        std::vector<int> out;
        for (const DroneData& d : Drones().listDroneActive) out.push_back(d.slot);
        return out;
    }

    // Borrowed from the fixture's profile. Relaunch destroys the object behind it, so a test that
    // goes on afterwards has to set it again.
    UserProfile* user = nullptr;
    FakeReminders reminders;
};

TEST_F(DroneSearchActionsTest, SlotsCostGemsThenDiamondsAndAShortPurseChangesNothing) {
    // The argument is the number of slots already unlocked. A new profile has one, so its first
    // purchase costs the 100 gems.
    EXPECT_EQ(DroneSearchActions::SlotPrice(1), Reward("GEM", 100));
    EXPECT_EQ(DroneSearchActions::SlotPrice(2), Reward("DIAMOND", 100));
    EXPECT_EQ(DroneSearchActions::SlotPrice(3), Reward("DIAMOND", 200));

    Hold(RESOURCE::GEM, 100);
    Hold(RESOURCE::DIAMOND, 250);
    ASSERT_EQ(DroneSearchActions::BuySlot(*user).outcome, TimedOutcome::Done);
    ASSERT_EQ(DroneSearchActions::BuySlot(*user).outcome, TimedOutcome::Done);
    EXPECT_EQ(user->GetResouces(RESOURCE::GEM), 0);
    EXPECT_EQ(user->GetResouces(RESOURCE::DIAMOND), 150);
    // The third slot took 100 of the 250 diamonds. The 150 left do not cover the 200 for the
    // fourth, and the refusal names the currency that ran short.
    TimedResult poor = DroneSearchActions::BuySlot(*user);
    EXPECT_EQ(poor.outcome, TimedOutcome::NotEnoughCurrency);
    EXPECT_EQ(poor.missing, "DIAMOND");
    EXPECT_EQ(Drones().countUnlockSlot, 3);
    EXPECT_EQ(user->GetResouces(RESOURCE::DIAMOND), 150);

    Hold(RESOURCE::DIAMOND, 200);
    ASSERT_EQ(DroneSearchActions::BuySlot(*user).outcome, TimedOutcome::Done);
    // The purse is empty after the fourth slot, yet the answer is NothingToDo and not
    // NotEnoughCurrency: the limit of four slots is decided before the price.
    EXPECT_EQ(DroneSearchActions::BuySlot(*user).outcome, TimedOutcome::NothingToDo);
    EXPECT_EQ(Relaunch().DroneSearch->countUnlockSlot, 4);
}

TEST_F(DroneSearchActionsTest, AStartTakesTheLowestFreeSlotOneDroneAndSchedulesTheFirstPeriodsReminder) {
    Drones().countUnlockSlot = 3;
    Hold(RESOURCE::DRONE1, 2);
    Hold(RESOURCE::DRONE2, 1);
    ASSERT_EQ(DroneSearchActions::StartSearch(*user, DRONE::DRONE1).slot, 0);
    ASSERT_EQ(DroneSearchActions::StartSearch(*user, DRONE::DRONE1).slot, 1);
    // Slots 0 and 2 busy: the next search goes to slot 1.
    ASSERT_EQ(DroneSearchActions::Discard(*user, *Drones().GetDrone(1)).outcome, TimedOutcome::Done);
    // The first two starts used up both DRONE1, so one is put back for the next start.
    Hold(RESOURCE::DRONE1, 1);
    ASSERT_EQ(DroneSearchActions::StartSearch(*user, DRONE::DRONE1).slot, 1);
    ASSERT_EQ(DroneSearchActions::Discard(*user, *Drones().GetDrone(1)).outcome, TimedOutcome::Done);
    // Placed in the list by hand, this search occupies slot 2 without costing a drone or
    // scheduling a reminder. Slot 1 is then the single gap among the three unlocked slots.
    Drones().listDroneActive.push_back([] {
        DroneData d;
        d.slot = 2;
        d.CodeName = DRONE::DRONE3;
        return d;
    }());
    TimedResult started = DroneSearchActions::StartSearch(*user, DRONE::DRONE2);
    ASSERT_EQ(started.outcome, TimedOutcome::Done);
    EXPECT_EQ(started.slot, 1);
    EXPECT_EQ(user->GetResouces(RESOURCE::DRONE2), 0);
    const DroneSearch& row = *config->droneSearchConfigManager->GetDroneByCode(DRONE::DRONE2);
    const DroneData& d = *Drones().GetDrone(1);
    EXPECT_EQ(d.CodeName, DRONE::DRONE2);
    EXPECT_EQ(d.countOpen, 0);
    EXPECT_EQ(d.countMax, row.CountSearch);
    EXPECT_EQ(static_cast<int>(d.dataReward.size()), row.CountSearch);
    // The clock has not moved since the start, so Now() still gives the moment StartSearch used.
    EXPECT_EQ(d.timeOpen, app.clock().Now().AddSeconds(row.TimeSearch));
    EXPECT_EQ(reminders.Times(PushNotificationType::Drone, "DRONE2"),
              std::vector<engine::DateTime>{d.timeOpen});

    // Every unlocked slot busy, or no drone held: nothing is taken.
    Hold(RESOURCE::DRONE1, 1);
    // A drone is held here, so the full slots are the reason for the refusal. In the second case
    // below it is the other way round: slot 1 is free again, but the one DRONE2 was spent by the
    // earlier start.
    EXPECT_EQ(DroneSearchActions::StartSearch(*user, DRONE::DRONE1).outcome, TimedOutcome::FullSlots);
    EXPECT_EQ(user->GetResouces(RESOURCE::DRONE1), 1);
    ASSERT_EQ(DroneSearchActions::Discard(*user, *Drones().GetDrone(1)).outcome, TimedOutcome::Done);
    TimedResult none = DroneSearchActions::StartSearch(*user, DRONE::DRONE2);
    EXPECT_EQ(none.outcome, TimedOutcome::NotEnoughCurrency);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 2}));
}

TEST_F(DroneSearchActionsTest, ThreeHourlyClaimsPayEachRolledRewardOnceAndTheLastFreesTheSlotForGood) {
    // A search of three rewards, one an hour.
    DroneData d;
    d.slot = 0;
    d.CodeName = DRONE::DRONE1;
    d.countMax = 3;
    d.timeTotal = 3600;
    d.timeOpen = app.clock().Now().AddSeconds(3600);
    // The rewards are fixed instead of rolled so that the totals are known, and their codes differ
    // so that the granted set reaches three entries only if each reward is paid once.
    d.dataReward = {{Reward("GOLD", 100), false}, {Reward("GEM", 5), false}, {Reward("EVO_STONE", 2), false}};
    Drones().listDroneActive = {d};
    Drones().Save(true);
    const std::int64_t gold = user->GetResouces(RESOURCE::GOLD), gems = user->GetResouces(RESOURCE::GEM),
                       stones = user->GetResouces(RESOURCE::EVO_STONE);

    EXPECT_EQ(DroneSearchActions::Claim(*user, 0).outcome, TimedOutcome::NotFinished);
    std::set<std::string> granted;
    for (int claim = 0; claim < 3; ++claim) {
        // 3599 seconds leave one to go, and the next second lands exactly on timeOpen, which
        // already counts as finished. Each claim has to start a new full hour, or the first check
        // of the next turn would find the period over.
        app.clock().Advance(3599.0);
        EXPECT_EQ(DroneSearchActions::Claim(*user, 0).outcome, TimedOutcome::NotFinished) << claim;
        app.clock().Advance(1.0);
        TimedResult r = DroneSearchActions::Claim(*user, 0);
        ASSERT_EQ(r.outcome, TimedOutcome::Done) << claim;
        granted.insert(r.granted.CodeName());
        // The doubled tap pays nothing.
        EXPECT_NE(DroneSearchActions::Claim(*user, 0).outcome, TimedOutcome::Done) << claim;
        // The last claim removes the search from the list, so after it there is no entry whose
        // countOpen could be read.
        if (claim < 2) {
            EXPECT_EQ(Drones().GetDrone(0)->countOpen, claim + 1);
            EXPECT_EQ(Relaunch().DroneSearch->GetDrone(0)->countOpen, claim + 1);
            // Relaunch has just replaced the profile, and the next turn claims through this
            // pointer.
            user = profile.get();
        }
    }
    EXPECT_EQ(granted, (std::set<std::string>{"GOLD", "GEM", "EVO_STONE"}));
    EXPECT_EQ(user->GetResouces(RESOURCE::GOLD), gold + 100);
    EXPECT_EQ(user->GetResouces(RESOURCE::GEM), gems + 5);
    EXPECT_EQ(user->GetResouces(RESOURCE::EVO_STONE), stones + 2);
    EXPECT_TRUE(Drones().listDroneActive.empty());
    EXPECT_TRUE(Relaunch().DroneSearch->listDroneActive.empty());
}

TEST_F(DroneSearchActionsTest, TheRollTakesTheFirstRunningSumStrictlyAboveIt) {
    // Running sums of the chances 30, 20 and 50.
    const std::vector<float> sums = {30, 50, 100};
    struct Case {
        float roll;
        std::size_t position;
    };
    // A roll of 30 is not below the first sum, so it falls to position 1. For 100 no sum lies
    // strictly above, and the last position is taken.
    for (Case c : {Case{0, 0}, Case{29.9f, 0}, Case{30, 1}, Case{50, 2}, Case{99.9f, 2}, Case{100, 2}})
        EXPECT_EQ(DroneSearchActions::RollPosition(sums, sums.size(), c.roll), c.position) << c.roll;

    // Seeded rolls of a shipped drone draw every listed reward, the first one too.
    const DroneSearch& row = *config->droneSearchConfigManager->GetDroneByCode(DRONE::DRONE1);
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i)
        for (const DroneRewardData& r : DroneSearchActions::Roll(row)) {
            EXPECT_FALSE(r.isClaimed);
            drawn.insert(r.reward.CodeName());
        }
    // Comparing whole sets also catches a drawn reward that the row does not list.
    EXPECT_EQ(drawn, std::set<std::string>(row.RewardType.begin(), row.RewardType.end()));
}

TEST_F(DroneSearchActionsTest, AnAdOrGemsEndThePeriodNowAndTheReminderGoesAsADiscardsDoes) {
    Drones().countUnlockSlot = 3;
    Hold(RESOURCE::DRONE3, 3);
    ASSERT_TRUE(DroneSearchActions::StartSearch(*user, DRONE::DRONE3).Ok());
    // The ten seconds give the two searches different timeOpen values, so their reminders can be
    // told apart although both are for DRONE3.
    app.clock().Advance(10.0);
    ASSERT_TRUE(DroneSearchActions::StartSearch(*user, DRONE::DRONE3).Ok());
    // Copies, because the actions below change the entries in the list. They stand for what a
    // screen still shows after the data has moved on.
    const DroneData first = *Drones().GetDrone(0), second = *Drones().GetDrone(1);
    ASSERT_EQ(reminders.Times(PushNotificationType::Drone, "DRONE3").size(), 2u);

    ASSERT_EQ(DroneSearchActions::ReduceByAd(*user, first).outcome, TimedOutcome::Done);
    EXPECT_TRUE(DroneSearchActions::IsDone(*Drones().GetDrone(0)));
    EXPECT_EQ(Drones().countWatchAds, 19);
    // Only its own reminder went, not the other search's of the same kind.
    EXPECT_EQ(reminders.Times(PushNotificationType::Drone, "DRONE3"),
              std::vector<engine::DateTime>{second.timeOpen});
    // The copy still has the old timeOpen while the stored search has been ended, so a repeated
    // tap no longer matches it and gets Gone.
    EXPECT_EQ(DroneSearchActions::ReduceByAd(*user, first).outcome, TimedOutcome::Gone);

    struct Case {
        double secondsLeft;
        int price;
    };
    // The price fits two gems for each started minute: 601 seconds count as 11 minutes and cost
    // 22, while 600 are exactly 10 and cost 20.
    for (Case c : {Case{601, 22}, Case{600, 20}}) {
        DroneData d = second;
        d.timeOpen = app.clock().Now().AddSeconds(c.secondsLeft);
        EXPECT_EQ(DroneSearchActions::FinishNowPrice(d), c.price);
    }
    Hold(RESOURCE::GEM, 5);
    // The caller passes the price in. Five gems do not cover 240, and 300 leave 60 in the
    // successful call below.
    EXPECT_EQ(DroneSearchActions::FinishNow(*user, second, 240).outcome, TimedOutcome::NotEnoughCurrency);
    EXPECT_FALSE(DroneSearchActions::IsDone(*Drones().GetDrone(1)));
    Hold(RESOURCE::GEM, 300);
    ASSERT_EQ(DroneSearchActions::FinishNow(*user, second, 240).outcome, TimedOutcome::Done);
    EXPECT_EQ(user->GetResouces(RESOURCE::GEM), 60);
    EXPECT_TRUE(reminders.Times(PushNotificationType::Drone, "DRONE3").empty());

    // Slots 0 and 1 are finished but unclaimed, so they stay busy and this search goes to slot 2.
    ASSERT_TRUE(DroneSearchActions::StartSearch(*user, DRONE::DRONE3).Ok());
    ASSERT_EQ(DroneSearchActions::Discard(*user, *Drones().GetDrone(2)).outcome, TimedOutcome::Done);
    // One cancellation each for the ad, the gems and the discard.
    EXPECT_EQ(reminders.cancelled, 3);
    EXPECT_TRUE(reminders.Times(PushNotificationType::Drone, "DRONE3").empty());

    // The day's ads run out.
    Drones().countWatchAds = 0;
    // The search in slot 0 is already finished, and that is reported ahead of the missing ads.
    EXPECT_EQ(DroneSearchActions::ReduceByAd(*user, *Drones().GetDrone(0)).outcome,
              TimedOutcome::NothingToDo);
    // The claim starts the next period of this search, so there is time to shorten again and the
    // ad count becomes the reason. This relies on DRONE3 having more than one period.
    DroneSearchActions::Claim(*user, 0);
    EXPECT_EQ(DroneSearchActions::ReduceByAd(*user, *Drones().GetDrone(0)).outcome, TimedOutcome::NoAdsLeft);
}

}  // namespace
