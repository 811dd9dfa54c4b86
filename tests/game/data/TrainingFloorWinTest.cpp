/*
 * Checks that winning a training floor moves the player to the next floor and pays that floor's
 * rewards as one unit. Each case starts from a loaded profile and applies the win through
 * TrainingFloorWin::Apply. Where storage matters, it reads the result again from the profile that
 * Relaunch returns. The last case lets a forked child do the paying and kills it, so its checks
 * rest on what was stored and not on what was in memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/config/TrainingModeConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/ResourceData.h"
#include "game/data/TrainingFloorWin.h"
#include "game/data/TrainingTeamData.h"

namespace {

class TrainingFloorWinTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
    }
    // The floor must exist in the training config, because the lookup result is dereferenced
    // directly.
    const TrainingData& Row(int floor) const { return *config->configTraining->GetFloor(floor); }
    TrainingFloorWin::Outcome Win(UserProfile& p, int floor) {
        return TrainingFloorWin::Apply(p, floor, Row(floor), "Training reward", "Floor");
    }
    // Entry i of names belongs to entry i of quantities. The lengths may differ, so a test can
    // leave a name without a quantity.
    static TrainingData Pays(std::vector<std::string> names, std::vector<int> quantities) {
        TrainingData row;
        row.RewardName = std::move(names);
        row.RewardQuality = std::move(quantities);
        return row;
    }
};

TEST_F(TrainingFloorWinTest, AWinPaysItsFloorOnceAndOpensTheNext) {
    UserProfile& p = *profile;
    const std::int64_t gold = p.GetResouces(RESOURCE::GOLD);
    TrainingFloorWin::Outcome paid = Win(p, 0);
    ASSERT_TRUE(paid.applied);
    EXPECT_EQ(paid.granted.Count(), 2u);  // 20000 gold, 20 gems
    EXPECT_TRUE(paid.mailed.Empty());
    EXPECT_EQ(p.Training->Floor, 1);
    EXPECT_EQ(p.GetResouces(RESOURCE::GOLD), gold + 20000);
    // The same win claimed again pays nothing.
    EXPECT_FALSE(Win(p, 0).applied);
    EXPECT_EQ(p.GetResouces(RESOURCE::GOLD), gold + 20000);
    EXPECT_EQ(p.Training->Floor, 1);
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Training->Floor, 1);
    EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), gold + 20000);
}

TEST_F(TrainingFloorWinTest, WhatTheGrantRefusesWaitsInTheMailBox) {
    UserProfile& p = *profile;
    const std::int64_t gold = p.GetResouces(RESOURCE::GOLD);
    // The box may already hold mails, so the later check is for one more than this count.
    const std::size_t mails = p.Other->listMail.size();
    // Parallel arrays: a name without a quantity pays nothing.
    const TrainingData row = Pays({"GOLD", "NO_SUCH_REWARD", "GEM"}, {7, 3});
    // GOLD pairs with 7 and is granted, the unknown name pairs with 3 and is mailed, and GEM has
    // no partner. A refused reward does not undo the win, so applied is still true.
    TrainingFloorWin::Outcome paid = TrainingFloorWin::Apply(p, 0, row, "Title", "Content");
    ASSERT_TRUE(paid.applied);
    EXPECT_EQ(p.GetResouces(RESOURCE::GOLD), gold + 7);
    ASSERT_EQ(paid.mailed.Count(), 1u);
    EXPECT_EQ(paid.mailed.AllRewards()[0].CodeName(), "NO_SUCH_REWARD");
    UserProfile& next = Relaunch();
    EXPECT_EQ(next.Training->Floor, 1);
    ASSERT_EQ(next.Other->listMail.size(), mails + 1);
    const MailData& mail = next.Other->listMail.back();
    EXPECT_EQ(mail.RewardCodeName, std::vector<std::string>{"NO_SUCH_REWARD"});
    EXPECT_EQ(mail.RewardQuality, std::vector<std::int64_t>{3});
    EXPECT_EQ(mail.title, "Title");
}

TEST_F(TrainingFloorWinTest, WithoutTheTrainingPartNothingIsPaid) {
    UserProfile& p = *profile;
    p.Training.reset();
    const std::int64_t gold = p.GetResouces(RESOURCE::GOLD);
    EXPECT_FALSE(Win(p, 0).applied);
    EXPECT_EQ(p.GetResouces(RESOURCE::GOLD), gold);
}

// A child wins floor after floor and reports each payout; it is killed at a
// random moment, or from inside a payout's grant. After the restart the saved floor and the rewards agree:
// every floor below it paid exactly once, none above it.
TEST_F(TrainingFloorWinTest, KilledAtAnyMomentTheFloorAndItsRewardsAreBothThereOrNeither) {
    std::mt19937 draw(20261227);
    // Taken before any round, because each round adds up its expected totals again from floor 0.
    const std::int64_t gold0 = profile->GetResouces(RESOURCE::GOLD);
    const std::int64_t gem0 = profile->GetResouces(RESOURCE::GEM);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Rounds build on each other: the child goes on from the floor the last round left stored.
        const int floorBefore = profile->Training->Floor;
        // The child wins on its own copy of the profile in memory. The parent learns of its
        // progress only through the pipe and the stored data.
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            UserProfile& p = *profile;
            for (int f = floorBefore; f < 100; ++f) {
                // Odd rounds die inside the third payout, between the grant and the commit.
                if (round % 2 == 1 && f == floorBefore + 2)
                    EventGlobalManager::Instance()->OnUpdateResource.AddListener(this, 9,
                                                                                 [] { raise(SIGKILL); });
                // _exit skips the exit handlers inherited from the parent. A normal exit also
                // makes the WIFSIGNALED check below fail, so a refused win shows up.
                if (!Win(p, f).applied) _exit(2);
                const int done = f;
                // The report follows the finished win, so a floor number in the pipe stands for a
                // payout that must survive the kill.
                if (write(fds[1], &done, sizeof done) != sizeof done) _exit(3);
            }
            _exit(0);
        }
        // With the parent's write end closed, read returns 0 once the child is dead instead of
        // blocking.
        close(fds[1]);
        // Let it pay a few floors, then kill it somewhere inside the next one.
        const int reports = std::uniform_int_distribution<int>(1, 4)(draw);
        // If no report arrives, this start value still lets a floor equal to floorBefore pass the
        // check below.
        int last = floorBefore - 1;
        for (int i = 0; i < reports; ++i)
            if (read(fds[0], &last, sizeof last) != sizeof last) break;
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(draw)));
        // In odd rounds the child may be dead already; its pid stays reserved until waitpid, so
        // the signal cannot hit another process.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);

        EXPECT_TRUE(WIFSIGNALED(status));
        UserProfile& next = Relaunch();
        const int floor = next.Training->Floor;
        EXPECT_GT(floor, last);  // every reported payout is stored
        if (round % 2 == 1) {
            EXPECT_EQ(floor, floorBefore + 2);  // the payout killed inside left nothing
        }
        // With floor 3 stored, the rewards of floors 0, 1 and 2 are summed. A floor paid twice, or
        // skipped, makes the totals differ.
        std::int64_t gold = gold0, gem = gem0;
        for (int f = 0; f < floor; ++f)
            for (const Reward& r : TrainingFloorWin::RewardsOf(Row(f))) {
                if (r.CodeName() == "GOLD") gold += r.Quantity;
                if (r.CodeName() == "GEM") gem += r.Quantity;
            }
        EXPECT_EQ(next.GetResouces(RESOURCE::GOLD), gold) << "floor " << floor;
        EXPECT_EQ(next.GetResouces(RESOURCE::GEM), gem) << "floor " << floor;
        // The child stops after floor 99, so a later round would run out of floors and exit
        // normally instead of being killed.
        if (floor >= 99) break;
    }
}

}  // namespace
