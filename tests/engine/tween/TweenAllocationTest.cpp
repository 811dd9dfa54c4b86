#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessApp.h"
#include "support/MainThreadAllocations.h"

using namespace engine;
using testing_support::MainThreadAllocations;

namespace {

class TweenAllocationTest : public testing_support::HeadlessTest {};

// A unit's tweens are killed on every spawn and merge.
TEST_F(TweenAllocationTest, KillingATargetsTweensAllocatesNothingOnceWarm) {
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Transform* moved = GameObject::Create("Moved")->transform();
    Transform* other = GameObject::Create("Other")->transform();
    Tweens::Move(other, {1, 2, 0}, 5.0f);
    Tweens::Move(moved, {3, 0, 0}, 5.0f);
    EXPECT_EQ(Tweens::Kill(moved), 1);  // warm
    MainThreadAllocations::Arm();
    const int first = Tweens::Kill(moved);  // already gone
    const int second = Tweens::Kill(other);
    const long made = MainThreadAllocations::Disarm();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(made, 0);
}

// Units fly in along a path and merge pairs move together on every drop:
// a tween that ends hands its memory to the next one.
TEST_F(TweenAllocationTest, StartingAndFinishingTweensAllocatesNothingOnceWarm) {
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    GameObject* go = GameObject::Create("Unit");
    Transform* t = go->transform();
    Transform* idle = GameObject::Create("Idle")->transform();
    int done = 0;
    float faded = 0.0f;
    const auto play = [&] {
        PathOptions path;
        path.type = PathType::CatmullRom;
        path.resolution = 5;
        Tweens::Path(t, {{-5, 0, 0}, {2, 1, 0}}, 0.3f, path).OnComplete([&done, t] { done += t ? 1 : 0; });
        Tweens::RotateBy(t, {0, 180, 0}, 0.3f);
        Tweens::Move(t, {4, 4, 0}, 0.2f).SetDelay(0.4f).SetTarget(go).OnUpdate([] {}).OnComplete([&done] {
            ++done;
        });
        Tweens::DelayedCall(0.1f, [&done] { ++done; });
        // A unit's fade and an enemy's sway at its home slot.
        Tweens::Float(0.5f, 1.0f, 0.5f, [&faded](float v) { faded = v; });
        Sequence sway = Tweens::MakeSequence();
        for (float x : {1.0f, 0.0f, -1.0f, 0.0f}) sway.Append(Tweens::MoveX(idle, x, 0.2f));
        for (int i = 0; i < 10; ++i) app.Step(0.1f);
    };
    play();  // warm
    MainThreadAllocations::Arm();
    play();
    play();
    const long made = MainThreadAllocations::Disarm();
    EXPECT_EQ(done, 9);
    EXPECT_EQ(faded, 1.0f);
    EXPECT_EQ(idle->position().x, 0.0f);
    EXPECT_EQ(Vector3::Distance(t->position(), {4, 4, 0}), 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(made, 0);
}

}  // namespace
