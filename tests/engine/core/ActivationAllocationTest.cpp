#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "support/HeadlessApp.h"
#include "support/MainThreadAllocations.h"

using namespace engine;

namespace {

struct Counts {
    int enables = 0;
    int disables = 0;
};

class Noticed : public Behaviour {
  public:
    explicit Noticed(Counts* c) : counts(c) {}
    Counts* counts;

  protected:
    void OnEnable() override { ++counts->enables; }
    void OnDisable() override { ++counts->disables; }
};

// Takes the bullet from its pool and gives it back every fixed step, the
// way the battle recycles shots; its OnDisable also hides a marker (a
// nested activation).
class Pooler : public Behaviour {
  public:
    GameObject* bullet = nullptr;
    GameObject* marker = nullptr;

  protected:
    void FixedUpdate() override {
        bullet->SetActive(true);
        marker->SetActive(true);
        bullet->SetActive(false);
    }
};

class Hider : public Noticed {
  public:
    Hider(Counts* c, GameObject* m) : Noticed(c), marker(m) {}
    GameObject* marker;

  protected:
    void OnDisable() override {
        Noticed::OnDisable();
        marker->SetActive(false);
    }
};

TEST(ActivationAllocationTest, TakingAndReleasingAPooledObjectAllocatesNothingOnceWarm) {
    testing_support::HeadlessApp app;
    Counts bulletCounts, trailCounts, markerCounts;
    GameObject* bullet = GameObject::Create("Bullet");
    GameObject* trail = GameObject::Create("Trail", bullet->transform());
    GameObject* marker = GameObject::Create("Marker");
    bullet->AddComponent<Hider>(&bulletCounts, marker);
    trail->AddComponent<Noticed>(&trailCounts);
    marker->AddComponent<Noticed>(&markerCounts);
    bullet->SetActive(false);
    auto* pooler = GameObject::Create("Pool")->AddComponent<Pooler>();
    pooler->bullet = bullet;
    pooler->marker = marker;

    app.StepFrames(5, 0.02f);  // warm: one fixed step a frame
    const int warmCycles = bulletCounts.disables;
    testing_support::MainThreadAllocations::Arm();
    app.StepFrames(50, 0.02f);
    const long allocations = testing_support::MainThreadAllocations::Disarm();

    if (testing_support::MainThreadAllocations::kCounting) {
        EXPECT_EQ(allocations, 0);
    }
    // Every step took and released the bullet with its child, and the nested hide ran.
    EXPECT_EQ(bulletCounts.disables - warmCycles, 50);
    EXPECT_EQ(trailCounts.enables, bulletCounts.enables);
    EXPECT_EQ(trailCounts.disables, bulletCounts.disables);
    EXPECT_EQ(markerCounts.disables, bulletCounts.disables);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_FALSE(trail->activeInHierarchy());
}

}  // namespace
