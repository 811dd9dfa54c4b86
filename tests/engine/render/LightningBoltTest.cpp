/*
 * Checks that LightningBolt redraws its line between two objects as frames are stepped: the ends
 * sit exactly on the objects, the points between are displaced within a limit, and the line
 * empties once an end is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

class LightningBoltTest : public HeadlessTest {};

TEST_F(LightningBoltTest, ABoltJoinsItsTwoObjectsAlongAJaggedLineAndEmptiesWithoutThem) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition({-2, 1, 0});
    b->transform()->SetPosition({4, 1, 0});
    auto* bolt = GameObject::Create("Bolt")->AddComponent<LightningBolt>();
    bolt->SetEnds(a, b);
    app.Step();
    LineRenderer* line = bolt->line();
    // A line of n segments has n + 1 points, so the last index equals the segment count.
    ASSERT_EQ(line->positionCount(), bolt->segments + 1);
    EXPECT_EQ(line->GetPosition(0), Vector3(-2, 1, 0));
    EXPECT_EQ(line->GetPosition(bolt->segments), Vector3(4, 1, 0));
    bool kinked = false;
    for (int i = 1; i < bolt->segments; ++i) {
        const Vector3 p = line->GetPosition(i);
        // Both ends lie at y = 1 and are 6 apart, so chaos acts as a share of the bolt's length.
        EXPECT_LE(std::fabs(p.y - 1), bolt->chaos * 6 + 1e-4f);  // within its chaos of the straight line
        kinked = kinked || std::fabs(p.y - 1) > 1e-3f;
    }
    EXPECT_TRUE(kinked);

    b->transform()->SetPosition({4, 5, 0});  // it follows its ends
    app.Step();
    EXPECT_EQ(line->GetPosition(bolt->segments), Vector3(4, 5, 0));
    Object::DestroyImmediate(b);
    app.Step();
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
