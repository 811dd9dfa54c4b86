/*
 * Checks that claims pay their reward together with the mark or count that limits them. Each test
 * claims on a loaded profile, relaunches, and reads the balance and the limit again from what was
 * stored.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "game/data/ClaimActions.h"
#include "game/data/HeroesData.h"
#include "game/data/OtherData.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"

namespace {

class ClaimActionsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NewProfile().LoadData();
    }
    std::int64_t Gems(UserProfile& p) { return p.GetResouces(RESOURCE::GEM); }
};

// The share reward is stored with its claimed mark: a restart never pays it twice.
TEST_F(ClaimActionsTest, AShareRewardIsPaidOncePerHeroAcrossARestart) {
    // The balance is read first and later compared by difference, so the test does not depend on
    // what a new profile starts with.
    const std::int64_t gems = Gems(*profile);
    const Reward reward("GEM", 20);
    EXPECT_EQ(ClaimActions::ShareReward(*profile, HERO::MIDORI, reward), ActionResult::Done);
    EXPECT_EQ(ClaimActions::ShareReward(*profile, HERO::MIDORI, reward), ActionResult::Refused);
    EXPECT_EQ(Gems(*profile), gems + 20);

    UserProfile& next = Relaunch();
    EXPECT_EQ(Gems(next), gems + 20);
    EXPECT_TRUE(next.Heroes->CheckFirstClaimReward(HERO::MIDORI));
    EXPECT_EQ(ClaimActions::ShareReward(next, HERO::MIDORI, reward), ActionResult::Refused);
    // The claimed mark belongs to one hero, so another hero's first share is still paid after the
    // refusal.
    EXPECT_EQ(ClaimActions::ShareReward(next, HERO::LISA, reward), ActionResult::Done);
}

// A video's reward spends the day's video only when the reward can be paid.
TEST_F(ClaimActionsTest, AVideoRewardSpendsAVideoOnlyWithItsReward) {
    profile->Other->DiamonsAdsIndex = 3;
    const engine::DateTime now(2024, 3, 5, 10, 0, 0);
    RewardList gems;
    gems.Add(Reward("GEM", 5));
    RewardList bad;
    bad.Add(Reward("LISA", -1));  // a hero not held cannot be paid
    EXPECT_EQ(ClaimActions::VideoReward(*profile, bad, now), ActionResult::Refused);
    // The refused claim leaves the count at 3.
    EXPECT_EQ(profile->Other->DiamonsAdsIndex, 3);

    const std::int64_t before = Gems(*profile);
    EXPECT_EQ(ClaimActions::VideoReward(*profile, gems, now), ActionResult::Done);
    UserProfile& next = Relaunch();
    // Only the paid claim counted, so 3 - 1 = 2 videos remain.
    EXPECT_EQ(next.Other->DiamonsAdsIndex, 2);
    EXPECT_EQ(next.Other->DiamonsAdsTime, now);
    EXPECT_EQ(Gems(next), before + 5);
}

}  // namespace
