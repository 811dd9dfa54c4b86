/*
 * Covers the tries, stages, rewards and double-reward flags of the element mode as ElementActions
 * changes them. Most tests set the fields of the profile's ElementTeamData directly, run one
 * action at the fixed time T0, and compare outcome, counters and balances; a relaunch then shows
 * what was stored. Stage numbers start at 0, and StageUnlock holds the current stage: lower ones
 * are beaten, higher ones locked. The last test runs the actions in a forked child, kills it, and
 * checks that the store holds only whole actions.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "ProfileFixture.h"
#include "game/config/ElementModeConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/ElementActions.h"
#include "game/data/ElementTeamData.h"
#include "game/data/ResourceData.h"

namespace {

using engine::DateTime;
using Refusal = ElementActions::Refusal;

class ElementActionsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Set before the profile loads, so that nothing in the load sees a different day from the
        // one the tests use.
        app.clock().SetLocal(T0);
        NewProfile().LoadData();
        team = profile->ElementMode.get();
        ASSERT_NE(team, nullptr);
        // Only FIRE gets a team; the "empty team" case further down needs WOOD to stay without
        // one.
        team->ElementFormation[ZONE::FIRE] = {FormationUnit(HERO::LISA)};
        // Enough for the purchase test, where two days of five tries cost 2 x (50 + 100 + 150 +
        // 200 + 250) = 1500 gems.
        Hold(RESOURCE::GEM, 10000);
    }
    // Sets the balance to exactly q by passing the difference as the change, and saves it for a
    // later relaunch.
    void Hold(RESOURCE r, std::int64_t q) {
        profile->Resources->UpdateResource(r, q - profile->GetResouces(r), false);
        profile->Resources->Save(true);
    }
    const ElementData& Row(int stage) const { return *config->configElement->GetStage(stage); }
    // Clears the zone's flags, one per configured stage, and then doubles the listed ones. The
    // indexes must be below the number of stages, since the access is unchecked.
    void Flags(ZONE zone, std::initializer_list<int> doubled) {
        std::vector<bool>& flags = team->X2Reward[zone];
        flags.assign(config->configElement->listData.size(), false);
        for (int i : doubled) flags[static_cast<std::size_t>(i)] = true;
    }

    static inline const DateTime T0{2026, 12, 25, 10, 0, 0};  // a Friday
    // Points into the current profile, so it is stale after a Relaunch until it is assigned again.
    ElementTeamData* team = nullptr;
};

// Spending, coming back by the hour, and the reminder, on the fake clock.
TEST_F(ElementActionsTest, TriesComeBackOnePerFullHourFromTheStamp) {
    struct Case {
        const char* name;
        int tries;
        double stampHoursAgo;
        int triesAfter;
        double stampHoursAgoAfter;
        std::optional<double> nextTryMinutes;
    };
    // Regeneration adds one try per full hour and moves the stamp forward by the hours it used.
    // With 0 tries and 2.5 hours gone, two tries come back, the stamp ends half an hour ago, and
    // 30 minutes remain. After 30 hours only three hours are used, because three tries are full,
    // so the stamp is left 27 hours ago.
    const Case cases[] = {
        {"0 tries, 2 h 30 later", 0, 2.5, 2, 0.5, 30.0},
        {"0 tries, 30 h later", 0, 30.0, 3, 27.0, std::nullopt},
        {"1 try, 59 min later", 1, 59.0 / 60, 1, 59.0 / 60, 1.0},
        {"2 tries, 1 h later", 2, 1.0, 3, 0.0, std::nullopt},
        {"full, 5 h later", 3, 5.0, 3, 5.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team->countFight = c.tries;
        team->timeLastFight = T0.AddHours(-c.stampHoursAgo);
        ElementActions::Regenerate(*team, T0);
        EXPECT_EQ(team->countFight, c.triesAfter);
        // Compared with a tolerance because hours such as 59/60 have no exact floating-point
        // value.
        EXPECT_NEAR((T0 - team->timeLastFight).TotalHours(), c.stampHoursAgoAfter, 1e-6);
        const auto next = ElementActions::UntilNextTry(*team, T0);
        // Stops the test on a mismatch, so that the expected value is not dereferenced when it is
        // empty.
        ASSERT_EQ(next.has_value(), c.nextTryMinutes.has_value());
        if (next) {
            EXPECT_NEAR(next->TotalMinutes(), *c.nextTryMinutes, 1e-6);
        }
    }
    // What came back is saved.
    team->countFight = 0;
    team->timeLastFight = T0.AddHours(-2.5);
    // No Save follows, so Regenerate has to store the returned tries itself.
    ElementActions::Regenerate(*team, T0);
    EXPECT_EQ(Relaunch().ElementMode->countFight, 2);
}

TEST_F(ElementActionsTest, SpendingFromFullStartsTheStampAndTheReminderCountsTheMissingHours) {
    team->countFight = 3;
    team->timeLastFight = T0.AddDays(-3);
    EXPECT_EQ(ElementActions::SecondsUntilFull(*team, T0), std::nullopt);
    ASSERT_TRUE(Applied(ElementActions::Challenge(*profile, ZONE::FIRE, 0, T0).result));
    EXPECT_EQ(team->countFight, 2);
    // Spending from full restarts the stamp. With the old one, three days back, the spent try
    // would return at once.
    EXPECT_EQ(team->timeLastFight, T0);
    // One try is missing and 10 of its 60 minutes have passed.
    EXPECT_EQ(ElementActions::SecondsUntilFull(*team, T0.AddMinutes(10)), 50 * 60);
    // From 2 the older stamp holds: the next try still comes an hour after it.
    ASSERT_TRUE(Applied(ElementActions::Challenge(*profile, ZONE::FIRE, 0, T0.AddMinutes(20)).result));
    EXPECT_EQ(team->countFight, 1);
    EXPECT_EQ(team->timeLastFight, T0);
    // Two tries are missing: 40 minutes remain for the first and a full hour follows for the
    // second, 6000 seconds in all.
    EXPECT_EQ(ElementActions::SecondsUntilFull(*team, T0.AddMinutes(20)), 3600 + 40 * 60);
    EXPECT_EQ(ElementActions::UntilNextTry(*team, T0.AddMinutes(20))->TotalMinutes(), 40.0);
}

TEST_F(ElementActionsTest, AChallengeNeedsATryATeamAndAnOpenStage) {
    struct Case {
        const char* name;
        ZONE zone;
        int stage;
        int tries;
        Refusal why;
    };
    // Stages 0 and 1 are beaten, 2 is the current one, and 3 is locked.
    team->StageUnlock[ZONE::FIRE] = 2;
    // Apart from its own fault each case is meant to be in order, so the refusal shows which rule
    // applied. Stage 99 is also above the unlocked stage, yet NoStage is expected: whether the
    // stage exists is decided before whether it is open.
    const Case cases[] = {
        {"no try", ZONE::FIRE, 0, 0, Refusal::NoTries},
        {"empty team", ZONE::WOOD, 0, 3, Refusal::NoTeam},
        {"locked stage", ZONE::FIRE, 3, 3, Refusal::NotBeaten},
        {"past the last stage", ZONE::FIRE, 99, 3, Refusal::NoStage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team->countFight = c.tries;
        const ElementActions::Outcome out = ElementActions::Challenge(*profile, c.zone, c.stage, T0);
        EXPECT_FALSE(Applied(out.result));
        EXPECT_EQ(out.refusal, c.why);
        EXPECT_EQ(team->countFight, c.tries);
    }
    team->countFight = 3;
    EXPECT_TRUE(Applied(ElementActions::Challenge(*profile, ZONE::FIRE, 2, T0).result));  // the current stage
    EXPECT_TRUE(Applied(ElementActions::Challenge(*profile, ZONE::FIRE, 1, T0).result));  // a beaten one
}

TEST_F(ElementActionsTest, BoughtTriesCostFiftyMoreEachAndTheNextDayStartsAgain) {
    // The second day repeats the same prices, which works only if the new day put countBuy back to
    // 0.
    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(day);
        for (int k = 0; k < 5; ++k) {
            team->countFight = 0;
            const std::int64_t gem = profile->GetResouces(RESOURCE::GEM);
            const ElementActions::Outcome out = ElementActions::BuyTry(*profile);
            ASSERT_EQ(out.result, ActionResult::Done);
            EXPECT_EQ(out.price.Quantity, 50 + 50 * k);
            EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), gem - (50 + 50 * k));
            EXPECT_EQ(team->countFight, 1);
        }
        // With no tries left the refusal cannot come from a full count, so it has to be the limit
        // of five purchases a day.
        team->countFight = 0;
        EXPECT_EQ(ElementActions::BuyTry(*profile).refusal, Refusal::MaxBuys);
        EXPECT_EQ(team->countFight, 0);
        profile->ProcessNewDay();
        EXPECT_EQ(team->countBuy, 0);
    }
    team->countFight = 3;
    EXPECT_EQ(ElementActions::BuyTry(*profile).refusal, Refusal::FullTries);
    team->countFight = 1;
    // The new day reset the price to 50, so 49 gems are just one short.
    Hold(RESOURCE::GEM, 49);
    EXPECT_EQ(ElementActions::BuyTry(*profile).refusal, Refusal::NoCurrency);
    EXPECT_EQ(team->countFight, 1);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 49);
    // A purchase leaves the stamp where it was.
    team->countFight = 1;
    team->timeLastFight = T0.AddMinutes(-10);
    Hold(RESOURCE::GEM, 1000);
    ASSERT_TRUE(Applied(ElementActions::BuyTry(*profile).result));
    EXPECT_EQ(team->timeLastFight, T0.AddMinutes(-10));
    // The stamp is ten minutes old, so no hourly try is added on the way: the 2 is the one held
    // plus the one bought.
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.ElementMode->countFight, 2);
    EXPECT_EQ(next.ElementMode->countBuy, 1);
}

TEST_F(ElementActionsTest, ASweepSpendsATryAndPaysTheBeatenStageDoubledWhenFlagged) {
    team->StageUnlock[ZONE::FIRE] = 3;
    Flags(ZONE::FIRE, {1});
    struct Case {
        int stage;
        int factor;
    };
    // Stage 0 has no flag and pays once; stage 1 is flagged and pays gold and fire points twice.
    for (Case c : {Case{0, 1}, Case{1, 2}}) {
        SCOPED_TRACE(c.stage);
        team->countFight = 2;
        const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
        const std::int64_t fire = profile->GetResouces(RESOURCE::FIRE_POINT);
        const ElementActions::Outcome out = ElementActions::Sweep(*profile, ZONE::FIRE, c.stage, T0);
        ASSERT_EQ(out.result, ActionResult::Done);
        EXPECT_EQ(team->countFight, 1);
        EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + c.factor * Row(c.stage).RewardGold);
        EXPECT_EQ(profile->GetResouces(RESOURCE::FIRE_POINT), fire + c.factor * Row(c.stage).RewardElement);
        EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 3);  // a sweep opens nothing
    }
    team->countFight = 2;
    // Stage 3 is open to a challenge but not yet beaten, and a sweep needs a beaten stage.
    EXPECT_EQ(ElementActions::Sweep(*profile, ZONE::FIRE, 3, T0).refusal, Refusal::NotBeaten);
    team->countFight = 0;
    // Stage 0 is beaten, so the missing try is the one reason left.
    EXPECT_EQ(ElementActions::Sweep(*profile, ZONE::FIRE, 0, T0).refusal, Refusal::NoTries);
}

TEST_F(ElementActionsTest, OnlyAWinOfTheCurrentStageOpensTheNext) {
    team->StageUnlock[ZONE::FIRE] = 2;
    Flags(ZONE::FIRE, {2});
    const std::int64_t gold = profile->GetResouces(RESOURCE::GOLD);
    // A re-won stage pays and opens nothing.
    ElementActions::Outcome again = ElementActions::Win(*profile, ZONE::FIRE, 0);
    ASSERT_EQ(again.result, ActionResult::Done);
    EXPECT_FALSE(again.unlocked);
    EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 2);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + Row(0).RewardGold);
    // The current, flagged stage pays double and opens the next.
    ElementActions::Outcome first = ElementActions::Win(*profile, ZONE::FIRE, 2);
    ASSERT_EQ(first.result, ActionResult::Done);
    EXPECT_TRUE(first.unlocked);
    EXPECT_EQ(team->StageUnlock[ZONE::FIRE], 3);
    // Stage 0 has no flag and adds its gold once, while the flagged stage 2 adds it twice.
    EXPECT_EQ(profile->GetResouces(RESOURCE::GOLD), gold + Row(0).RewardGold + 2 * Row(2).RewardGold);
    // A stage past the current one was never fought.
    EXPECT_EQ(ElementActions::Win(*profile, ZONE::FIRE, 5).refusal, Refusal::NotBeaten);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.ElementMode->StageUnlock[ZONE::FIRE], 3);
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), gold + Row(0).RewardGold + 2 * Row(2).RewardGold);
}

TEST_F(ElementActionsTest, TheReRollTouchesOnlyTodaysZonesAndCostsTenGems) {
    for (ZONE z : ElementTeamData::Zones()) Flags(z, {});
    // Exactly one paid re-roll: it takes the purse to 0, and the last check can then expect
    // NoCurrency.
    Hold(RESOURCE::GEM, 10);
    int changedToday = 0;
    // Friday: THUNDER and FIRE re-roll; WOOD and WATER keep all-false. Over
    // a few rolls of 30 flags each some flag of today's zones comes up.
    for (int i = 0; i < 3; ++i) {
        // Only the first roll is paid. Refresh re-rolls without a charge, so the balance stays at
        // 0.
        if (i > 0) {
            ElementActions::Refresh(*profile);
        } else {
            ASSERT_EQ(ElementActions::BuyRefresh(*profile).result, ActionResult::Done);
        }
        // A true flag counts as 1. All flags started false, so any that is set came from a
        // re-roll.
        for (ZONE z : {ZONE::THUNDER, ZONE::FIRE})
            for (bool f : team->X2Reward[z]) changedToday += f;
        for (ZONE z : {ZONE::WOOD, ZONE::WATER})
            for (bool f : team->X2Reward[z]) EXPECT_FALSE(f);
    }
    EXPECT_GT(changedToday, 0);
    EXPECT_EQ(profile->GetResouces(RESOURCE::GEM), 0);
    EXPECT_EQ(ElementActions::BuyRefresh(*profile).refusal, Refusal::NoCurrency);
}

// A child sweeps and wins again and again and is killed at a random moment
// (odd rounds from inside a grant). After the restart the tries spent, the
// gold and the stage opened agree with the actions that were stored.
TEST_F(ElementActionsTest, KilledAtAnyMomentTriesRewardsAndUnlocksAgree) {
    // The fixed seed repeats the drawn waits, but where in an action the kill lands still depends
    // on scheduling.
    std::mt19937 draw(20261225);
    // With stage 1 as the current one, stage 0 is beaten and can be swept, and the first win is of
    // stage 1.
    team->StageUnlock[ZONE::FIRE] = 1;
    team->countFight = 3;
    Flags(ZONE::FIRE, {});
    team->Save(true);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ElementTeamData& before = *profile->ElementMode;
        const int unlockBefore = before.StageUnlock[ZONE::FIRE];
        const std::int64_t gold0 = profile->GetResouces(RESOURCE::GOLD);
        // The child sends the number of each finished step to the parent through this pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The child changes its own copy of the profile in memory. The parent sees its progress
        // only through the pipe and, after the relaunch, through the store.
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            UserProfile& p = *profile;
            for (int step = 0; step < 200; ++step) {
                // In odd rounds a listener is added before step 3, which is a win, so the process
                // kills itself while that win is paying out. Steps 0 to 2 are complete by then.
                if (round % 2 == 1 && step == 3)
                    EventGlobalManager::Instance()->OnUpdateResource.AddListener(this, 9,
                                                                                 [] { raise(SIGKILL); });
                p.ElementMode->countFight = 3;  // the child keeps trying
                const ElementActions::Outcome out =
                    step % 2 == 0
                        ? ElementActions::Sweep(p, ZONE::FIRE, 0, T0)
                        : ElementActions::Win(p, ZONE::FIRE, p.ElementMode->StageUnlock[ZONE::FIRE]);
                // _exit ends the child without running the parent's test teardown or exit handlers
                // in it. Any normal exit also fails the WIFSIGNALED check in the parent.
                if (out.result != ActionResult::Done) _exit(2);
                // Sent after the action has returned, so every step the parent reads must already
                // be in the store.
                if (write(fds[1], &step, sizeof step) != sizeof step) _exit(3);
            }
            _exit(0);
        }
        // The parent's copy of the write end has to be closed, or the reads below would wait
        // forever once the child is dead.
        close(fds[1]);
        int last = -1;
        // Waiting for at least one report makes sure that a step was finished before the kill. In
        // odd rounds only three arrive; the fourth read then meets the end of the pipe, and last
        // keeps the value 2.
        const int reports = std::uniform_int_distribution<int>(1, 5)(draw);
        for (int i = 0; i < reports; ++i)
            if (read(fds[0], &last, sizeof last) != sizeof last) break;
        // Up to two more milliseconds, so that the kill can fall in the middle of an action as
        // well as between two.
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 2000)(draw)));
        // A child that has already killed itself stays a zombie until waitpid, so the pid still
        // belongs to it.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status));

        UserProfile& next = Relaunch();
        const int unlock = next.ElementMode->StageUnlock[ZONE::FIRE];
        // Each win is of the current stage and opens exactly one more, so the stages opened count
        // the stored wins.
        const int wins = unlock - unlockBefore;
        // Wins alternate with sweeps, the sweep first: the stored steps are
        // 2 x wins or 2 x wins + 1 (a sweep stored, its win not).
        std::int64_t paidByWins = 0;
        // Going from stage 1 to 3 means that rows 1 and 2 were paid, once each because no flag is
        // set.
        for (int s = unlockBefore; s < unlock; ++s) paidByWins += Row(s).RewardGold;
        const std::int64_t extra = next.GetResouces(RESOURCE::GOLD) - gold0 - paidByWins;
        const std::int64_t sweep = Row(0).RewardGold;
        // What remains is gold from sweeping stage 0. With 2 wins stored it must be 2 or 3 sweeps;
        // any other amount means that an action was stored in part.
        EXPECT_TRUE(extra == wins * sweep || extra == (wins + 1) * sweep)
            << "wins " << wins << ", gold beyond the wins " << extra;
        // Steps count from 0, so last = 3 stands for four finished steps and needs at least two
        // wins with their two sweeps.
        EXPECT_GE(2 * wins + (extra > wins * sweep ? 1 : 0), last + 1);  // every reported step is stored
        if (round % 2 == 1) {
            // The win of step 3 was killed during its payout, so none of it may be stored and
            // three steps are the most.
            EXPECT_LE(2 * wins + (extra > wins * sweep ? 1 : 0), 3);
        }
        // A stored sweep spent its try: full tries minus one.
        EXPECT_EQ(next.ElementMode->countFight, extra > wins * sweep ? 2 : 3);
        // The relaunch replaced the profile, so the pointer has to follow it.
        team = next.ElementMode.get();
    }
}

}  // namespace
