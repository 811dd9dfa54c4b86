/*
 * Checks the angle helpers of SalvixUtil on plain numbers, and its coroutine wait by stepping the
 * bullet fixture's app frame by frame.
 */
#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "engine/time/Time.h"
#include "game/bullets/pipeline/SalvixUtil.h"

namespace {

TEST(SalvixUtil, FanWaysAlternateAroundTheBase) {
    // Odd ways go up and even ways down, one step wider per pair: way 3 is 180 + 20, way 4 is 180
    // - 20.
    const float expected[] = {180, 190, 170, 200, 160};
    for (int way = 0; way < 5; ++way)
        EXPECT_FLOAT_EQ(SalvixUtil::GetShiftedAngle(way, 180, 10), expected[way]);
}

TEST(SalvixUtil, HeadingsBetweenPointsAndNormalisation) {
    using V = engine::Vector3;
    // Zero points along +y and headings run down from there, so left is -270 and not 90.
    EXPECT_NEAR(SalvixUtil::GetZangleFromTwoPosition(V(0, 0, 0), V(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(SalvixUtil::GetZangleFromTwoPosition(V(0, 0, 0), V(1, 0, 0)), -90.0f, 1e-4f);
    EXPECT_NEAR(SalvixUtil::GetZangleFromTwoPosition(V(0, 0, 0), V(0, -1, 0)), -180.0f, 1e-4f);
    EXPECT_NEAR(SalvixUtil::GetZangleFromTwoPosition(V(0, 0, 0), V(-1, 0, 0)), -270.0f, 1e-4f);
    EXPECT_NEAR(SalvixUtil::GetAngleFromTwoPosition(V(0, 0, 0), V(1, 0, 0), SalvixUtil::AXIS::X_AND_Z),
                -90.0f, 1e-4f);
    EXPECT_NEAR(SalvixUtil::GetAngleFromTwoPosition(V(0, 0, 0), V(0, 0, 1), SalvixUtil::AXIS::X_AND_Z), 0.0f,
                1e-4f);
    EXPECT_EQ(SalvixUtil::GetZangleFromTwoPosition(nullptr, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(SalvixUtil::Get360Angle(-30), 330);
    EXPECT_FLOAT_EQ(SalvixUtil::Get360Angle(725), 5);
    // A full 360 is kept and not folded to 0.
    EXPECT_FLOAT_EQ(SalvixUtil::Get360Angle(360), 360);
}

class WaitOnTheBulletClock : public bullet_test::BulletTest {};

TEST_F(WaitOnTheBulletClock, ResumesUntilTheStepsAddUp) {
    engine::Time::SetFixedDeltaTime(0.125f);
    timer->Tick(0.125f);
    bool done = false;
    auto* host = engine::GameObject::Create("host")->AddComponent<bullet_test::TestBullet>();
    host->StartRoutine([&]() -> engine::Routine {
        auto wait = SalvixUtil::WaitForSeconds(0.5f);
        co_await wait;
        done = true;
    });
    // One fixed step of 0.125 s per frame; each frame resumes the wait once.
    int frames = 0;
    // A wait of 0.5 s at 0.125 s a frame takes 4 frames; the cap of 20 ends the loop if the wait
    // never finishes.
    while (!done && frames < 20) {
        app.Step(0.125f);
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(SalvixUtil::GetTransformFromTagName("") == nullptr);
}

}  // namespace
