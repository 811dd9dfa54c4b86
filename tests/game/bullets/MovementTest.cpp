/*
 * Drives bullets through the movement step and checks position, speed, heading and clocks against
 * hand-computed values. A test fires one or more bullets from the pool, then calls timer->Tick
 * with a fixed step; that tick runs the movement manager over the live bullets, and the results
 * are read back from the transform and the bullet's getters. Heading 0 points along +y and grows
 * counterclockwise, so 90 is -x and 270 is +x. Expected values depend on the exact sequence of
 * ticks, so adding or resizing a tick changes the numbers after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BulletFixture.h"
#include "game/bullets/pipeline/SalvixTransformAccessExtention.h"

using bullet_test::BulletTest;
using bullet_test::TestBullet;

namespace {

class MovementTest : public BulletTest {
  protected:
    // Movement is the sole entry in the update list, so no other pass changes the bullets. The
    // frame rate of 60 feeds the wave test, where a 0.02 step counts as 1.2 frames.
    void SetUp() override {
        BulletTest::SetUp();
        engine::Application::SetTargetFrameRate(60);
        manager->SetListUpdate({std::make_shared<BulletMoveManager>()});
    }
    // Speed, angle, accel, turn, homing start, pause window, reverse, offset, change.
    TestBullet* Fire(float speed, float angle, float accelSpeed, float accelTurn, bool homing,
                     float homingTurn, bool wave, float waveSpeed, float waveRange, bool pause,
                     float pauseTime, float resumeTime, bool turnBack, float slowSpeed, float timeOffset,
                     bool change, float changeTime, float changeAngle) {
        // The cast is unchecked: it relies on tpl building a TestBullet. The bullet starts at the
        // origin, so positions read later are also distances travelled.
        auto* b =
            static_cast<TestBullet*>(pool->GetBullet(tpl, {0, 0, 0}, engine::Quaternion::identity(), false));
        b->Init(nullptr, 0);
        b->Shot(speed, angle, accelSpeed, accelTurn, 0, homing, 100, nullptr, homingTurn, wave, waveSpeed,
                waveRange, pause, pauseTime, resumeTime, turnBack, slowSpeed, 0, timeOffset, false, change,
                changeTime, changeAngle);
        return b;
    }
    TestBullet* Plain(float speed, float angle) {
        return Fire(speed, angle, 0, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    }
    static engine::Vector3 Pos(const SalvixBullet* b) { return b->transform()->position(); }
    static float Heading(const SalvixBullet* b) {
        return SalvixTransformAccessExtention::LocalEulerAngleZ(*b->transform());
    }
};

TEST_F(MovementTest, SpeedAlongTheHeading) {
    TestBullet* right = Plain(2.0f, 270.0f);
    TestBullet* left = Plain(2.0f, 90.0f);
    TestBullet* up = Plain(2.0f, 0.0f);
    // Each bullet covers 2 x 0.02 = 0.04 along its own heading.
    timer->Tick(0.02f);
    EXPECT_NEAR(Pos(right).x, 0.04f, 1e-6f);
    EXPECT_NEAR(Pos(right).y, 0.0f, 1e-6f);
    EXPECT_NEAR(Pos(left).x, -0.04f, 1e-6f);
    EXPECT_NEAR(Pos(up).y, 0.04f, 1e-6f);
    EXPECT_NEAR(right->SelfTimeCount(), 0.02f, 1e-7f);
}

TEST_F(MovementTest, DecelerationStopsAtZeroUnlessTheBulletMayReverse) {
    // Both bullets lose 100 x 0.02 = 2 of speed per step and differ only in turnBack, which lets
    // the second go below zero.
    TestBullet* stops = Fire(1, 0, -100, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    TestBullet* reverses = Fire(1, 0, -100, 0, false, 0, false, 0, 0, false, 0, 0, true, 0, 0, false, 0, 0);
    timer->Tick(0.02f);
    EXPECT_EQ(stops->GetSpeed(), 0.0f);
    EXPECT_NEAR(reverses->GetSpeed(), -1.0f, 1e-5f);
    // The new speed already applies to this step's move: -1 x 0.02 = -0.02. The next step adds -3
    // x 0.02, giving -0.08.
    EXPECT_NEAR(Pos(reverses).y, -0.02f, 1e-6f);
    timer->Tick(0.02f);
    EXPECT_EQ(stops->GetSpeed(), 0.0f);
    EXPECT_EQ(Pos(stops).y, 0.0f);
    EXPECT_NEAR(reverses->GetSpeed(), -3.0f, 1e-5f);
    EXPECT_NEAR(Pos(reverses).y, -0.08f, 1e-5f);
}

TEST_F(MovementTest, ALateShotCatchesUpInItsFirstStep) {
    TestBullet* b = Fire(2, 270, 0, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0.1f, false, 0, 0);
    // The offset is on the clock as soon as the shot is made, before any tick.
    EXPECT_NEAR(b->SelfTimeCount(), 0.1f, 1e-7f);
    timer->Tick(0.02f);
    // The first step covers 0.02 + 0.1 seconds: 2 x 0.12 = 0.24. The offset is then spent, so the
    // next step adds the usual 0.04.
    EXPECT_NEAR(Pos(b).x, 0.24f, 1e-6f);
    EXPECT_NEAR(b->SelfTimeCount(), 0.12f, 1e-6f);
    EXPECT_EQ(b->TimeOffset(), 0.0f);
    timer->Tick(0.02f);
    EXPECT_NEAR(Pos(b).x, 0.28f, 1e-6f);
}

TEST_F(MovementTest, TheSlowedWindowHoldsTheBulletThenItsSpeedReturns) {
    TestBullet* b = Fire(1, 0, 0, 0, false, 0, false, 0, 0, true, 0.5f, 1.0f, false, 0, 0, false, 0, 0);
    std::vector<float> ys;
    for (int i = 0; i < 10; ++i) {
        // 0.125 is exact in binary, so the clock lands precisely on 0.5 and 1.0 and shows which
        // side of the window each edge belongs to.
        timer->Tick(0.125f);
        ys.push_back(Pos(b).y);
    }
    // Clock 0.125 .. 0.375 moves; 0.5 .. 0.875 stands; from 1.0 on it moves again.
    const std::vector<float> expected{0.125f, 0.25f,  0.375f, 0.375f, 0.375f,
                                      0.375f, 0.375f, 0.5f,   0.625f, 0.75f};
    for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-6f) << "step " << i;
    EXPECT_EQ(b->GetSpeed(), 1.0f);
}

TEST_F(MovementTest, HomingTurnsAtItsRateUntilItFacesTheTarget) {
    TestBullet* b = Fire(0, 0, 0, 0, true, 90, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    b->target = {0.0f, -10.0f, 0.0f};  // straight behind
    timer->Tick(0.02f);
    // 90 degrees a second x 0.02 = 1.8 per step.
    EXPECT_NEAR(Heading(b), 1.8f, 1e-3f);
    timer->Tick(0.02f);
    EXPECT_NEAR(Heading(b), 3.6f, 1e-3f);
    for (int i = 0; i < 100; ++i) timer->Tick(0.02f);
    // 102 steps of 1.8 would reach 183.6; the turn stops at the target's direction instead. The
    // homing clock below still counts all 102 steps.
    EXPECT_NEAR(Heading(b), 180.0f, 1e-3f);
    EXPECT_NEAR(b->CountTimeHomming(), 0.02f * 102, 1e-4f);
}

TEST_F(MovementTest, AHomingBulletSwitchedOffByItsQueryStillSteersThatStep) {
    // Clears the homing flag from inside the target query, that is, in the middle of the movement
    // step that asked for the position.
    class StopsHoming : public TestBullet {
      public:
        engine::Vector3 PosHommingTarget() override {
            SetIsHoming(false);
            return {-10.0f, 0.0f, 0.0f};
        }
    };
    engine::Template::Register("StopsHoming",
                               [](engine::GameObject& root) { root.AddComponent<StopsHoming>(); });
    auto* b = pool->GetBullet(engine::Template("StopsHoming"), {}, engine::Quaternion::identity(), false);
    b->Shot(0, 0, 0, 0, 0, true, 100, nullptr, 90, false, 0, 0, false, 0, 0, false, 0, 0, 0, false, false, 0,
            0);
    timer->Tick(0.02f);
    EXPECT_NEAR(Heading(b), 1.8f, 1e-3f);    // steered this step
    EXPECT_EQ(b->CountTimeHomming(), 0.0f);  // but its homing clock was not kept
    timer->Tick(0.02f);
    EXPECT_NEAR(Heading(b), 1.8f, 1e-3f);  // and no more from then on
    engine::Template::Unregister("StopsHoming");
}

TEST_F(MovementTest, TheWaveSwingsAroundTheBaseAngleStartingAtItsTop) {
    TestBullet* b = Fire(0, 90, 0, 0, false, 0, true, 10, 30, false, 0, 0, false, 0, 0, false, 0, 0);
    timer->Tick(0.02f);
    // The wave reads its frame count before advancing it, so the first step uses cos 0: 90 + 30 /
    // 2 = 105.
    EXPECT_NEAR(Heading(b), 105.0f, 1e-3f);
    EXPECT_NEAR(b->SelfFrameCnt(), 1.2f, 1e-5f);
    float lo = 1000, hi = -1000;
    for (int i = 0; i < 200; ++i) {
        timer->Tick(0.02f);
        lo = std::min(lo, Heading(b));
        hi = std::max(hi, Heading(b));
        // Heading i+2: 90 + 15 cos(1.2 (i+1) x 10 / 100).
        EXPECT_NEAR(Heading(b), 90.0f + 15.0f * std::cos(1.2f * static_cast<float>(i + 1) * 0.1f), 2e-3f);
    }
    // The samples lie 0.12 radians apart and may miss a peak by 0.06, about 0.03 degrees, hence
    // the wider tolerance.
    EXPECT_NEAR(lo, 75.0f, 0.05f);
    EXPECT_NEAR(hi, 105.0f, 0.05f);
    EXPECT_EQ(b->GetAngle(), 90.0f);
}

TEST_F(MovementTest, APlainTurnAddsToTheHeadingEveryStep) {
    TestBullet* b = Fire(0, 10, 0, 50, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    timer->Tick(0.1f);
    timer->Tick(0.1f);
    // 50 degrees a second x 0.1 = 5 per step, so 10 becomes 20 after two.
    EXPECT_NEAR(Heading(b), 20.0f, 1e-3f);
    EXPECT_EQ(b->GetAngle(), 10.0f);  // the base angle changes only in the wave
}

// The movement keeps the angle it set beside the rotation; a rotation set
// from outside between steps is read again, and a turn past 360 wraps.
TEST_F(MovementTest, ATurnGoesOnFromARotationSetBetweenStepsAndWrapsPast360) {
    TestBullet* b = Fire(0, 350, 0, 50, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    for (int k = 0; k < 4; ++k) timer->Tick(0.1f);
    // 350 + 4 x 5 = 370, read back as 10.
    EXPECT_NEAR(Heading(b), 10.0f, 1e-3f);
    SalvixTransformAccessExtention::SetLocalEulerAnglesZ(*b->transform(), 200.0f);
    timer->Tick(0.1f);
    EXPECT_NEAR(Heading(b), 205.0f, 1e-3f);
    for (int k = 0; k < 300; ++k) timer->Tick(0.1f);  // 1,500 degrees more
    // 1705 less four full turns is 265.
    EXPECT_NEAR(Heading(b), std::fmod(205.0f + 1500.0f, 360.0f), 5e-3f);
}

TEST_F(MovementTest, TheOneTimeChangeOfHeadingLosesNoDistance) {
    TestBullet* b = Fire(1, 0, 0, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, true, 1.0f, 90.0f);
    // Clock values are 0.3, 0.6, 0.9 and 1.2, so the change due at 1.0 falls inside the fourth
    // step, with 0.2 left over.
    for (int i = 0; i < 4; ++i) timer->Tick(0.3f);
    // At clock 1.2 it went back to where it stood at 1.0 and turned.
    EXPECT_NEAR(Pos(b).y, 1.0f, 1e-5f);
    EXPECT_NEAR(Pos(b).x, 0.0f, 1e-5f);
    EXPECT_FALSE(b->CanChangeAngle());
    EXPECT_NEAR(b->TimeOffset(), 0.2f, 1e-5f);
    EXPECT_NEAR(Heading(b), 90.0f, 1e-3f);
    timer->Tick(0.3f);
    EXPECT_NEAR(Pos(b).x, -0.5f, 1e-5f);  // 0.3 of this step and the 0.2 it owed, now along -x
    EXPECT_NEAR(Pos(b).y, 1.0f, 1e-5f);
}

TEST_F(MovementTest, ABulletReleasedByItsOwnHookLeavesTheOthersWrittenBack) {
    TestBullet* first = Fire(1, 0, 10, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    TestBullet* middle = Fire(1, 0, 10, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    TestBullet* last = Fire(1, 0, 10, 0, false, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0);
    // The middle bullet leaves the live set while the pass is still handling it, with a neighbour
    // on either side that must keep its own results.
    middle->releaseInHook = true;
    timer->Tick(0.1f);
    EXPECT_FALSE(middle->gameObject()->activeSelf());
    for (TestBullet* b : {first, last}) {
        // 1 + 10 x 0.1 = 2, with one hook call each: neither neighbour was skipped or handled
        // twice.
        EXPECT_NEAR(b->GetSpeed(), 2.0f, 1e-5f);
        EXPECT_EQ(b->hookCalls, 1);
        EXPECT_NEAR(b->SelfTimeCount(), 0.1f, 1e-6f);
    }
    EXPECT_EQ(manager->Count(), 2u);
}

}  // namespace
