/*
 * Pins down the conventions of the math types: angles in degrees, counter-clockwise positive,
 * Euler angles reported in 0 to 360, and interpolation that clamps its parameter. Expected values
 * are worked out by hand and compared with a tolerance where rounding matters. Code that relies on
 * these signs and ranges depends on the same choices, so a changed expectation here means changed
 * behaviour there.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(QuaternionTest, EulerRoundTripsIntoZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0},    {0, 0, 90},   {0, 0, 270},   {10, 20, 30},
                             {80, 200, 5}, {300, 45, 0}, {0, 0, 359.5f}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        ExpectNear(back, e);
        // Comparing the rotations as well covers the way back from angles to quaternion.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e));
    }
    // Negative input comes back wrapped.
    ExpectNear(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270});
    // Gimbal lock still gives an equal rotation.
    Quaternion locked = Quaternion::Euler(90, 30, 40);
    // At x = 90 the y and z turns share an axis, so many angle triples describe one rotation; the
    // rotations are compared, not the angles.
    EXPECT_TRUE(Quaternion::Euler(locked.eulerAngles()) == locked);
}

TEST(QuaternionTest, RotationOrderIsZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // +y goes to +z by x, then to +x by y.
    ExpectNear(q * Vector3::up(), {1, 0, 0});
    // Positive z turns counter-clockwise.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
}

TEST(QuaternionTest, SlerpFollowsTheShortestArc) {
    Quaternion a = Quaternion::Euler(0, 0, 10);
    Quaternion b = Quaternion::Euler(0, 0, 350);
    // From 10 to 350 the short way is 20 degrees back through zero, so halfway is 0; the long way
    // would give 180.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.25f).eulerAngles().z,
                22.5f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // t clamped
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-2f);
    // A step of 5 degrees from 10 towards 350 also goes down through zero, giving 5 and not 15.
    EXPECT_NEAR(Quaternion::RotateTowards(a, b, 5.0f).eulerAngles().z, 5.0f, 1e-2f);
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::left()) * Vector3::up(), Vector3::left());
}

TEST(VectorTest, AnglesAndHelpers) {
    EXPECT_NEAR(Vector2::AngleFromUp({0, 1}), 0.0f, 1e-4f);
    // Left is +90 because angles grow counter-clockwise from up, which is also why 90 maps back to
    // x = -1 below.
    EXPECT_NEAR(Vector2::AngleFromUp({-1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::FromAngleFromUp(90).x, -1.0f, 1e-5f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f, 1e-5f);
    EXPECT_EQ(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0));
    // A zero vector has no direction, so it stays zero instead of dividing by its length.
    EXPECT_EQ(Vector3().normalized(), Vector3::zero());
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 3), Vector2(3, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 9)), Vector2(1, 2));
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    // The value climbs to 2 and comes back: 3.5 is 1.5 past the top, leaving 0.5.
    EXPECT_NEAR(Mathf::PingPong(3.5f, 2), 0.5f, 1e-5f);
    EXPECT_NEAR(Mathf::InverseLerp(2, 4, 3), 0.5f, 1e-6f);
    // An empty range has no width to divide by, so the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
}

TEST(MathfTest, BattleAnglesRunCounterClockwiseFromUpInto0To360) {
    struct Case {
        float x, y, angle;
    };
    // From the origin: up, left, down, right, and a point below the right.
    const Case cases[] = {{0, 5, 0}, {-5, 0, 90}, {0, -5, 180}, {5, 0, 270}, {5, -5, 225}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::AngleFromUp360(0, 0, c.x, c.y), c.angle, 1e-3f) << c.x << "," << c.y;
    // With both points the same there is no direction, and the angle is 0.
    EXPECT_NEAR(Mathf::AngleFromUp360(1, 1, 1, 1), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Mathf::Wrap360(-90), 270.0f);
    EXPECT_FLOAT_EQ(Mathf::Wrap360(360), 360.0f);  // kept, not folded to 0
    EXPECT_FLOAT_EQ(Mathf::Wrap360(450), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::Wrap360(-720), 0.0f);
}

TEST(ColorTest, BytesHexAndLerp) {
    Color c = Color::FromBytes(255, 0, 51, 128);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    // Red sits in the highest byte and alpha in the lowest: FF, 00, 33, 80.
    EXPECT_EQ(c.ToRGBA(), 0xFF003380u);
    EXPECT_EQ(Color::FromRGBA(0x000000CC).a, 0xCC / 255.0f);

    Color parsed;
    EXPECT_TRUE(Color::TryParseHtml("#FF0033", &parsed));
    EXPECT_EQ(parsed, Color::FromBytes(255, 0, 51));
    Color untouched = Color::white();
    // Too few digits, non-hex letters, an empty string and too many digits; each must fail and
    // leave the output colour as it was.
    for (const char* bad : {"#FF00", "zz0033", "", "#FF003380AA"}) {
        EXPECT_FALSE(Color::TryParseHtml(bad, &untouched)) << bad;
        EXPECT_EQ(untouched, Color::white());
    }
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 7.0f), Color::white());
}

}  // namespace
