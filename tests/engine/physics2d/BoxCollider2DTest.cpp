/*
 * Checks the world-space bounds of a box collider under a scaled and mirrored parent.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

class BoxCollider2DTest : public HeadlessTest {};

TEST_F(BoxCollider2DTest, WorldBoxFollowsPositionOffsetAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, -3, 1});
    GameObject* unit = GameObject::Create("Unit", parent->transform());
    // Sets the world position, so the parent's scale does not move the unit; it acts only on the
    // collider's offset and size.
    unit->transform()->SetPosition({10, 4, 7});
    auto* box = unit->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), Vector2(1, 1));  // default
    box->SetSize({1.5f, 2});
    box->SetOffset({0.5f, 1});

    // Centre x is 10 + 0.5 * 2 = 11 and y is 4 + 1 * -3 = 1; the size is 1.5 * 2 by 2 * 3.
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 11.0f, 1e-5f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-5f);  // a mirrored scale moves the offset down
    EXPECT_NEAR(b.center.z, 7.0f, 1e-5f);
    EXPECT_NEAR(b.size.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.size.y, 6.0f, 1e-5f);  // sizes stay positive
    EXPECT_FLOAT_EQ(b.size.z, 0.0f);
}

}  // namespace
