#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/render/Animator.h"
#include "support/HeadlessApp.h"
#include "support/MainThreadAllocations.h"

using namespace engine;
using testing_support::MainThreadAllocations;

namespace {

class QuietAnimatorTest : public testing_support::HeadlessTest {};

// A unit's quiet animator is asked for parameters and states its
// controller lacks on every attack and appearance.
TEST_F(QuietAnimatorTest, AQuietAnimatorAskedForWhatItLacksAllocatesNothing) {
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    auto* animator = GameObject::Create("Unit")->AddComponent<Animator>();
    animator->SetController(std::make_shared<AnimatorController>());
    animator->SetLogWarnings(false);
    MainThreadAllocations::Arm();
    animator->SetBool("IsAttacking", true);
    animator->Play("AppearWithAVeryLongStateName");
    const long made = MainThreadAllocations::Disarm();
    EXPECT_EQ(made, 0);
}

}  // namespace
