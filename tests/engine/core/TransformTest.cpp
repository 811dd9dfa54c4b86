/*
 * Builds small hierarchies and checks world and local values, parenting, child order, path lookup
 * and movement against results worked out by hand. A world point comes from a local one by
 * scaling, then rotating, then moving, parent by parent; setting a world value runs the same steps
 * backwards to find the local one. Calls that cannot be carried out are expected to log an error
 * and leave the hierarchy as it was.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// Compares with a tolerance, since rotations go through floating-point sines and cosines and
// seldom give exact values.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public HeadlessTest {};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    Transform* p = GameObject::Create("P")->transform();
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 1});
    Transform* c = GameObject::Create("C", p)->transform();
    c->SetLocalPosition({1, 0, 0});

    // Scaled by 2, turned a quarter counter-clockwise, moved by 10.
    ExpectNear(c->position(), {10, 2, 0});
    // The child has no rotation of its own, so its up (0, 1, 0) is turned only by the parent's 90
    // degrees.
    ExpectNear(c->up(), {-1, 0, 0});
    EXPECT_NEAR(c->eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(c->lossyScale(), {2, 2, 1});
    ExpectNear(p->InverseTransformPoint(c->position()), {1, 0, 0});
    // The child sits at (1, 0, 0) in the parent without own turn or scale, so the parent's point
    // (3, -1, 0) is (2, -1, 0) as seen from the child.
    ExpectNear(c->InverseTransformPoint(p->TransformPoint({3, -1, 0})), {2, -1, 0});

    // Backwards through the parent: (10, 6, 0) less (10, 0, 0) is (0, 6, 0), turned back by 90
    // degrees (6, 0, 0), halved (3, 0, 0).
    c->SetPosition({10, 6, 0});
    ExpectNear(c->localPosition(), {3, 0, 0});
    c->SetRotation(Quaternion::Euler(0, 0, 30));
    EXPECT_NEAR(c->localEulerAngles().z, 300.0f, 1e-3f);  // -60 wrapped to [0, 360)
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    Transform* p = GameObject::Create("P")->transform();
    p->SetLocalPosition({5, 5, 0});
    p->SetLocalScale({2, 2, 2});
    Transform* a = GameObject::Create("A")->transform();
    a->SetLocalPosition({1, 1, 0});
    Transform* b = GameObject::Create("B")->transform();
    b->SetLocalPosition({1, 1, 0});

    // Keeping the world values means new local ones: (1 - 5) / 2 = -2 for the position and 1 / 2 =
    // 0.5 for the scale.
    a->SetParent(p, true);
    ExpectNear(a->position(), {1, 1, 0});
    ExpectNear(a->localPosition(), {-2, -2, 0});
    ExpectNear(a->localScale(), {0.5f, 0.5f, 0.5f});

    // Keeping the local values moves the object in the world instead: 5 + 2 * 1 = 7.
    b->SetParent(p, false);
    ExpectNear(b->localPosition(), {1, 1, 0});
    ExpectNear(b->position(), {7, 7, 0});

    // Without the second argument the world values are kept, so the object stays at (1, 1, 0).
    a->SetParent(nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    ExpectNear(a->position(), {1, 1, 0});
    EXPECT_EQ(p->childCount(), 1);
}

TEST_F(TransformTest, SiblingOrder) {
    Transform* p = GameObject::Create("P")->transform();
    Transform* a = GameObject::Create("a", p)->transform();
    Transform* b = GameObject::Create("b", p)->transform();
    Transform* c = GameObject::Create("c", p)->transform();
    auto names = [p] {
        std::string s;
        for (int i = 0; i < p->childCount(); ++i) s += p->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    a->SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    // The index is the place after the move: the other children close up first, then a goes in at
    // 0.
    a->SetSiblingIndex(0);
    EXPECT_EQ(names(), "abc");
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "acb");
    c->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    EXPECT_EQ(p->Find("a"), a);

    testing_support::LogCapture logs;
    // Three children have the indices 0 to 2, so 3 is the first one out of range; it gives null
    // and an error.
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "GetChild: index 3 out of range"));
}

TEST_F(TransformTest, PathLookupAndCyclesRefused) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Nope"), nullptr);
    // The global search takes a full path from a root object or, as below, the bare name of an
    // object at any depth shown here.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Button"), button);

    testing_support::LogCapture logs;
    // The button is a grandchild of the root, so this would close a loop. The check has to look
    // through all ancestors, not just the direct parent.
    root->transform()->SetParent(button->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "cannot become a child of itself"));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesTheObject) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("A");
    go->transform()->SetParent(off->transform());
    // The object's own active flag is untouched; only the inactive parent holds it down, so it is
    // active again as soon as it leaves.
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform* t = GameObject::Create("A")->transform();
    t->SetEulerAngles({0, 0, 90});
    t->Translate({0, 1, 0});  // own up is world left
    ExpectNear(t->position(), {-1, 0, 0});
    // World space ignores the object's turn, so this adds plain (0, 1, 0) to (-1, 0, 0).
    t->Translate({0, 1, 0}, Space::World);
    ExpectNear(t->position(), {-1, 1, 0});
    // Adds to the present rotation rather than replacing it: 90 + 45 = 135.
    t->Rotate({0, 0, 45});
    EXPECT_NEAR(t->eulerAngles().z, 135.0f, 1e-3f);
}

}  // namespace
