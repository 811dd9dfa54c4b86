/*
 * Exercises ray, box and circle casts against box colliders placed in a headless scene. Each test
 * builds its scene with Box and compares the names of the hits in order, so both the selection and
 * the nearest-first sorting are checked. Distances are measured from the origin of the cast to the
 * first contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

class Physics2DTest : public HeadlessTest {
  protected:
    // The box is centred on the given point, so a unit box at x = 3 spans 2.5 to 3.5. The collider
    // is returned so that a test can disable it or reach its object.
    BoxCollider2D* Box(const char* name, Vector2 at, Vector2 size = {1, 1}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->SetLayer(layer);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> n;
        for (const RaycastHit2D& h : hits) n.push_back(h.collider->gameObject()->name());
        return n;
    }
};

TEST_F(Physics2DTest, ARayReportsEveryHitNearestFirstWithItsEntryPoint) {
    Box("far", {8, 0});
    Box("near", {3, 0});
    Box("off", {5, 4});
    Box("beyond", {20, 0});
    // Far is created first, so creation order cannot pass for distance order. Beyond starts at
    // 19.5, past the length of 15; without normalising, a direction of length 2 would stretch the
    // ray to 30 and reach it.
    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 15);  // the direction is normalised
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "far"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 2.5f);
    EXPECT_FLOAT_EQ(hits[0].point.x, 2.5f);
    EXPECT_FLOAT_EQ(hits[0].fraction, 2.5f / 15);
    EXPECT_FLOAT_EQ(hits[1].distance, 7.5f);

    // A slanted ray, and the first hit alone.
    auto first = Physics2D::Raycast({0, 0}, {5, 4}, 15);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->gameObject()->name(), "off");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 15));
}

TEST_F(Physics2DTest, ZeroLengthOrDirectionTestsOnlyTheOriginAndStartingInsideIsDistanceZero) {
    Box("under", {0, 0}, {2, 2});
    Box("ahead", {3, 0});
    // Either a zero direction or a zero length reduces the ray to a point test at (0.5, 0.5),
    // which lies inside under.
    for (auto [dir, len] : {std::pair{Vector2{0, 0}, 100.0f}, std::pair{Vector2{1, 0}, 0.0f}}) {
        auto hits = Physics2D::RaycastAll({0.5f, 0.5f}, dir, len);
        EXPECT_EQ(Names(hits), (std::vector<std::string>{"under"}));
        EXPECT_FLOAT_EQ(hits[0].distance, 0);
    }
    auto along = Physics2D::RaycastAll({0.5f, 0.5f}, {1, 0}, 10);
    EXPECT_EQ(Names(along), (std::vector<std::string>{"under", "ahead"}));
    EXPECT_FLOAT_EQ(along[0].distance, 0);
}

TEST_F(Physics2DTest, MasksAndDisabledCollidersAreLeftOut) {
    Box("squad", {2, 0}, {1, 1}, 9);
    Box("novice", {4, 0}, {1, 1}, 12);
    BoxCollider2D* enemy = Box("enemy", {6, 0}, {1, 1}, 10);
    // Dead has its component disabled while hidden has its whole object switched off; either is
    // enough to leave a collider out.
    Box("dead", {7, 0}, {1, 1}, 10)->SetEnabled(false);
    BoxCollider2D* hidden = Box("hidden", {8, 0}, {1, 1}, 10);
    hidden->gameObject()->SetActive(false);
    // 4608 is 512 + 4096, that is bits 9 and 12, the layers of squad and novice.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 15, 4608)),
              (std::vector<std::string>{"squad", "novice"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 15, 1u << 10)),
              (std::vector<std::string>{"enemy"}));
    // Changes to the scene must show in the very next cast: hidden comes back, the destroyed enemy
    // is gone, and dead stays out.
    hidden->gameObject()->SetActive(true);
    Object::DestroyImmediate(enemy->gameObject());
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 15, 1u << 10)),
              (std::vector<std::string>{"hidden"}));
    // A zero mask selects no layer; it does not stand for all layers.
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, 15, 0).empty());
}

TEST_F(Physics2DTest, ABoxCastTouchesWhatItsWidthSweepsOver) {
    Box("centre", {5, 0}, {0.2f, 0.2f});
    Box("grazed", {7, 0.6f}, {0.2f, 0.2f});  // its lower edge 0.5 up: the box's upper edge touches it
    Box("missed", {9, 0.7f}, {0.2f, 0.2f});
    Box("behind", {-3, 0});
    std::vector<RaycastHit2D> hits;
    hits.reserve(8);
    const auto* room = hits.data();
    EXPECT_EQ(Physics2D::BoxCastAll({0, 0}, {0.2f, 1.0f}, {1, 0}, 15, Physics2D::AllLayers, hits), 2u);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"centre", "grazed"}));
    // The cast box reaches 0.1 ahead of its centre and the collider starts at 4.9, so they meet
    // after 4.8.
    EXPECT_NEAR(hits[0].distance, 4.8f, 1e-5f);  // the box's front edge meets the collider's
    EXPECT_EQ(hits.data(), room);                // a warm buffer is reused
    // A swept circle meets a box corner on its rounded edge, later than a square would.
    Box("corner", {20.5f, 1.0f}, {1, 1});  // lower left corner at (20, 0.5)
    std::vector<RaycastHit2D> circle;
    Physics2D::CircleCastAll({10, 0}, 0.6f, {1, 0}, 15, Physics2D::AllLayers, circle);
    ASSERT_EQ(Names(circle), (std::vector<std::string>{"corner"}));
    // The corner is 0.5 above the path, so contact comes when the centre is sqrt(0.36 - 0.25),
    // about 0.332, short of x = 20: a distance of about 9.668. A square of half-width 0.6 would
    // touch at 9.4.
    EXPECT_NEAR(circle[0].distance, 10 - std::sqrt(0.36f - 0.25f), 1e-4f);
}

}  // namespace
