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

}  // namespace
