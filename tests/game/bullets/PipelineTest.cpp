/*
 * Checks how bullets move between the pool and the manager's live list, and how the timer drives
 * the update passes over that list. A request takes an inactive bullet from the pool or makes a
 * new one, and lists it with the manager; a release switches it off and unlists it, while the pool
 * keeps it for reuse. A timer tick runs the installed passes in their order, and installing
 * another list first ends the passes of the old one. RecordingPass makes that order visible by
 * writing its calls into a log owned by the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BulletFixture.h"

using bullet_test::BulletTest;
using bullet_test::TestBullet;

namespace {

// Records its calls into a shared log.
class RecordingPass : public IUpdateBullet {
  public:
    RecordingPass(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void Init() override { log_->push_back(name_ + ".Init"); }
    void Update(BulletList& bullets) override {
        log_->push_back(name_ + ".Update" + std::to_string(bullets.size()));
    }
    void OnDestroy() override { log_->push_back(name_ + ".OnDestroy"); }

  private:
    std::string name_;
    // Borrowed: the log must outlive the pass, because OnDestroy still writes to it when the
    // manager lets the pass go.
    std::vector<std::string>* log_;
};

// Counts the matches instead of stopping at the first, so a bullet listed twice shows up as 2.
// Pointers are compared, not followed, so an empty slot in the list does no harm.
int CountListed(const SalvixBulletManager& m, const SalvixBullet* b) {
    int n = 0;
    for (const SalvixBullet* x : m.bulletList()) n += x == b ? 1 : 0;
    return n;
}

TEST_F(BulletTest, TakingListsOnceReleasingUnlistsRetakingAppendsAtTheEnd) {
    TestBullet* a = Launch(0, 0, 0, 0);
    TestBullet* b = Launch(1, 0, 0, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(CountListed(*manager, a), 1);
    ASSERT_EQ(manager->Count(), 2u);

    pool->ReleaseBullet(a, false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(CountListed(*manager, a), 0);
    EXPECT_EQ(manager->Count(), 1u);

    SalvixBullet* again = pool->GetBullet(tpl, {3.0f, 4.0f, 9.0f}, engine::Quaternion::identity(), false);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // The requested depth of 9 is dropped: the bullet is placed at z 0.
    EXPECT_EQ(a->transform()->position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    // Enabled order: b first, then the retaken a.
    std::vector<SalvixBullet*> live;
    for (SalvixBullet* x : manager->bulletList())
        if (x) live.push_back(x);
    EXPECT_EQ(live, (std::vector<SalvixBullet*>{b, a}));
}

TEST_F(BulletTest, ReuseTakesTheLastCreatedInactiveBulletAndForcedRequestsCreate) {
    std::vector<SalvixBullet*> made;
    // Nothing is released in between, so made[i] is also entry i of the pool's list.
    for (int i = 0; i < 4; ++i) made.push_back(Launch(0, 0, 0, 0));
    pool->ReleaseBullet(made[1], false);
    pool->ReleaseBullet(made[3], false);
    pool->ReleaseBullet(made[0], false);
    // The scan from the end would meet index 3 first, then 1, then 0.
    EXPECT_EQ(pool->GetBullet(tpl, {}, engine::Quaternion::identity(), false), made[3]);
    SalvixBullet* forced = pool->GetBullet(tpl, {}, engine::Quaternion::identity(), true);
    // Entries 1 and 0 are still inactive here, yet the forced request makes a fifth bullet.
    EXPECT_TRUE(std::find(made.begin(), made.end(), forced) == made.end());
    EXPECT_EQ(pool->GetBullet(tpl, {}, engine::Quaternion::identity(), false), made[1]);
    EXPECT_EQ(pool->GetBullet(tpl, {}, engine::Quaternion::identity(), false), made[0]);
    // Four launched and one forced; the reuses add no entry.
    EXPECT_EQ(pool->ListOf(tpl)->bullets.size(), 5u);
}

TEST_F(BulletTest, ADestroyedEntryIsDroppedAndTheNextRequestStillServes) {
    std::vector<SalvixBullet*> made;
    for (int i = 0; i < 3; ++i) made.push_back(Launch(0, 0, 0, 0));
    pool->ReleaseBullet(made[0], false);
    pool->ReleaseBullet(made[1], false);
    engine::Object::DestroyImmediate(made[1]->gameObject());
    EXPECT_EQ(manager->Count(), 1u);
    SalvixBullet* got = pool->GetBullet(tpl, {}, engine::Quaternion::identity(), false);
    // Entry 2 is still in flight and entry 1 is destroyed, so the scan from the end comes down to
    // entry 0.
    EXPECT_EQ(got, made[0]);
    // The slot stays in place but empty. Were it erased, made[2] would have moved down to index 1.
    EXPECT_FALSE(pool->ListOf(tpl)->bullets[1]);
    EXPECT_TRUE(got->gameObject()->activeSelf());
}

TEST_F(BulletTest, PrefillLeavesInactiveBulletsOutsideTheManager) {
    pool->CreatePool(tpl, 3);
    ASSERT_EQ(pool->ListOf(tpl)->bullets.size(), 3u);
    for (const auto& b : pool->ListOf(tpl)->bullets) EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(manager->Count(), 0u);
    // All three are reused before anything new is made.
    for (int i = 0; i < 3; ++i) Launch(0, 0, 0, 0);
    EXPECT_EQ(pool->ListOf(tpl)->bullets.size(), 3u);
    EXPECT_EQ(pool->GetBullet(engine::Template("NoSuchBullet"), {}, engine::Quaternion::identity(), false),
              nullptr);
}

TEST_F(BulletTest, RemoveAllBulletAppearReleasesEveryLiveBullet) {
    // Kept apart from the manager's list, which the call below empties.
    std::vector<SalvixBullet*> made;
    for (int i = 0; i < 5; ++i) made.push_back(Launch(0, 0, 0, 0));
    manager->RemoveAllBulletAppear();
    EXPECT_EQ(manager->Count(), 0u);
    EXPECT_TRUE(manager->bulletList().empty());
    for (SalvixBullet* b : made) {
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_FALSE(b->shooting());
    }
}

TEST_F(BulletTest, PassesRunInOrderOnlyWithBulletsAndReleaseOnReplacement) {
    std::vector<std::string> log;
    BulletUpdateList main{std::make_shared<RecordingPass>("move", &log),
                          std::make_shared<RecordingPass>("bounds", &log)};
    manager->SetListUpdate(main);
    timer->Tick(0.02f);
    EXPECT_TRUE(log.empty());  // no bullets, no pass

    Launch(0, 0, 0, 0);
    timer->Tick(0.02f);
    // The exact comparison also shows that neither installing the list nor running it calls Init.
    EXPECT_EQ(log, (std::vector<std::string>{"move.Update1", "bounds.Update1"}));

    log.clear();
    manager->SetListUpdate({std::make_shared<RecordingPass>("training", &log)});
    timer->Tick(0.02f);
    // The variable main still shares the old passes, so their OnDestroy entries come from the
    // replacement itself, not from a last owner letting go.
    EXPECT_EQ(log, (std::vector<std::string>{"move.OnDestroy", "bounds.OnDestroy", "training.Update1"}));
    manager->SetListUpdate({});  // while the log still exists
}

TEST_F(BulletTest, AListInstalledAgainAfterItsBuffersWereReleasedStillRuns) {
    BulletUpdateList list{std::make_shared<BulletMoveManager>()};
    // The raw pointer stays valid across the second install because list shares ownership of the
    // pass.
    auto* move = static_cast<BulletMoveManager*>(list[0].get());
    manager->SetListUpdate(list);
    for (int i = 0; i < 150; ++i) Launch(0, 0, 1.0f, 270.0f);  // more than the first room of 100
    timer->Tick(0.5f);
    EXPECT_TRUE(move->isInit());

    manager->SetListUpdate(list);  // the same list again: its passes release their buffers first
    EXPECT_FALSE(move->isInit());
    timer->Tick(0.5f);
    // The pass sets its buffers up again when it next runs.
    EXPECT_TRUE(move->isInit());
    // Speed 1 along +x for two ticks of 0.5 s gives 1.0; a pass left idle after the second install
    // would leave x at 0.5.
    for (SalvixBullet* b : manager->bulletList()) EXPECT_NEAR(b->transform()->position().x, 1.0f, 1e-5f);
}

TEST_F(BulletTest, TimerCountsFramesOfTheTargetRate) {
    engine::Application::SetTargetFrameRate(60);
    const float before = timer->frameCount();
    timer->Tick(0.02f);
    EXPECT_FLOAT_EQ(timer->deltaTime(), 0.02f);
    // 0.02 s x 60 frames per second = 1.2, so the count is fractional.
    EXPECT_NEAR(timer->deltaFrameCount(), 1.2f, 1e-5f);
    timer->Tick(0.02f);
    EXPECT_NEAR(timer->frameCount() - before, 2.4f, 1e-5f);
}

TEST_F(BulletTest, TheTimerRunsThePassesInTheEnginesFixedStep) {
    InstallMoveAndBounds();
    engine::Time::SetFixedDeltaTime(0.02f);
    TestBullet* b = Launch(0, 0, 2.0f, 270.0f);
    app.Step(0.03f);  // one fixed step of 0.02 s
    // 2.0 x 0.02 s = 0.04; moving by the whole 0.03 s frame would give 0.06.
    EXPECT_NEAR(b->transform()->position().x, 0.04f, 1e-5f);
}

TEST_F(BulletTest, LaunchingTwiceKeepsTheFirstMotion) {
    TestBullet* b = Launch(0, 0, 2.0f, 270.0f);
    // Asks for speed 9, heading 90 and homing while the first flight is still on; none of it may
    // take hold.
    b->Shot(9.0f, 90.0f, 1, 1, 1, true, 1, nullptr, 1, true, 1, 1, true, 1, 2, true, 1, 1, 1, true, true, 1,
            1);
    EXPECT_EQ(b->GetSpeed(), 2.0f);
    EXPECT_EQ(b->GetAngle(), 270.0f);
    EXPECT_FALSE(b->IsHoming());
    EXPECT_NEAR(b->transform()->eulerAngles().z, 270.0f, 1e-3f);
}

}  // namespace
