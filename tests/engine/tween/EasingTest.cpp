/*
 * Checks easing functions and keyed curves at points whose values can be worked out by hand. A
 * table of eases is run through one parameterised test that compares start, middle and end;
 * separate tests cover clamping, name lookup and curve interpolation. An ease must begin at 0 and
 * finish at 1, yet the back and elastic ones leave that range on the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
    // Rows that leave this out use the default; the two elastic rows set 1.0.
    float overshoot = Easing::kDefaultOvershoot;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartAtZeroEndAtOneAndHitTheKnownMiddle) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f, c.overshoot), 0.0f, 1e-6f) << Easing::Name(c.ease);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f, c.overshoot), c.half, 1e-4f) << Easing::Name(c.ease);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f, c.overshoot), 1.0f, 1e-6f) << Easing::Name(c.ease);
}

INSTANTIATE_TEST_SUITE_P(
    AllNamed, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f}, EaseCase{Ease::OutSine, 0.7071068f},
        EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
        EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
        EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
        EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
        EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InElastic, -0.015625f, 1.0f},
        EaseCase{Ease::OutElastic, 1.015625f, 1.0f}, EaseCase{Ease::InBounce, 0.234375f},
        EaseCase{Ease::OutBounce, 0.765625f}));

TEST(Easing, ClampsProgressOutsideZeroToOne) {
    EXPECT_EQ(Easing::Evaluate(Ease::OutQuad, -1.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::OutQuad, 2.0f), 1.0f);
    // NaN compares false with everything, so it needs its own expectation: it counts as progress
    // 0.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, std::nanf("")), 0.0f);
}

TEST(Easing, ParsesNamesCaseInsensitively) {
    Ease e = Ease::Linear;
    EXPECT_TRUE(Easing::TryParse("outback", &e));
    EXPECT_EQ(e, Ease::OutBack);
    EXPECT_TRUE(Easing::TryParse("InOutQuint", &e));
    EXPECT_EQ(e, Ease::InOutQuint);
    EXPECT_FALSE(Easing::TryParse("OutWobble", &e));
    // A failed parse leaves the output alone, so the value from the call before is still there.
    EXPECT_EQ(e, Ease::InOutQuint);
}

TEST(AnimationCurve, HermiteThroughKeysAndHoldsOutside) {
    AnimationCurve up = AnimationCurve::Linear(0, 0, 1, 2);
    // The line rises 2 per unit of time: 0.25 * 2 = 0.5.
    EXPECT_NEAR(up.Evaluate(0.25f), 0.5f, 1e-5f);
    AnimationCurve bump({{0, 0, 0, 0}, {1, 0, 0, 0}});
    bump.AddKey(0.5f, 1.0f);
    EXPECT_NEAR(bump.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_GT(bump.Evaluate(0.25f), 0.0f);
    EXPECT_LT(bump.Evaluate(0.25f), 1.0f);
    // Before the first key and after the last the curve holds that key's value, here 0 at both
    // ends.
    EXPECT_EQ(bump.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(bump.Evaluate(7.0f), 0.0f);
    // Flat tangents: the middle of an ease-in-out is half way, its quarter below a quarter.
    AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(s.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat ends the curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_LT(s.Evaluate(0.25f), 0.25f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
