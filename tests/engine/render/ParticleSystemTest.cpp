/*
 * Checks when a ParticleSystem emits, ages and drops its particles, and when it reports that it
 * has stopped. Make builds a system with a known rate and a lifetime of one second, so counts can
 * be worked out from the stepped time. A listener on the same object counts the stop notices.
 * Further tests cover child systems, starting on enable, and keeping clear of the game's shared
 * random source.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/IParticleSystemStoppedHandler.h"
#include "engine/render/ParticleSystem.h"
#include "support/HeadlessApp.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

class StopListener : public Behaviour, public IParticleSystemStoppedHandler {
  public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public HeadlessTest {
  protected:
    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // The object stays inactive while it is set up, because a system with playOnAwake starts
        // on being enabled. The caller gets an enabled system that is not yet playing.
        go->SetActive(false);  // set up before its first enable
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->settings().playOnAwake = false;
        ps->settings().rateOverTime = 10.0f;
        ps->settings().startLifetime = 1.0f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWithBurstsAndAgesParticlesOut) {
    ParticleSystem* ps = Make("Smoke");
    ps->settings().rateOverTime = 8.0f;  // one per 1/8 s frame, exactly
    // The bursts are listed out of time order on purpose of the check: the one at 0.0 comes with
    // the first frame, the one at 0.5 with the fourth.
    ps->settings().bursts = {{0.5f, 3}, {0.0f, 5}};
    ps->Play();
    app.Step(0.125f);
    EXPECT_EQ(ps->particleCount(), 5 + 1);
    app.StepFrames(3, 0.125f);  // 0.5 s: the second burst
    EXPECT_EQ(ps->particleCount(), 5 + 4 + 3);
    app.StepFrames(4, 0.125f);
    EXPECT_EQ(ps->particleCount(), 16);
    app.Step(0.125f);  // the first frame's six have lived their second
    // At 1.125 s the five burst particles and the one emitted by rate in the first frame are a
    // second old and go, while one new particle arrives: 16 - 6 + 1 = 11.
    EXPECT_EQ(ps->particleCount(), 16 - 6 + 1);
    // Particles leave along the transform's up axis.
    ps->settings().shapeAngle = 0.0f;
    // With the old particles gone, front() is the one emitted next.
    ps->Clear();
    ps->Emit(1);
    app.Step(0.1f);
    EXPECT_GT(ps->WorldPosition(ps->particles().front()).y, 0.4f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheNoticeWaitsForTheLastParticle) {
    ParticleSystem* ps = Make("Hit");
    auto* listener = ps->gameObject()->AddComponent<StopListener>();
    ps->Play();
    app.StepFrames(5, 0.1f);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    const int left = ps->particleCount();
    ASSERT_GT(left, 0);
    app.StepFrames(5, 0.1f);
    EXPECT_LE(ps->particleCount(), left) << "no new particles after Stop";
    EXPECT_EQ(listener->stops, 0);
    // This makes 1.1 s since Stop, longer than the one-second lifetime, so the last particle is
    // gone and the notice is due.
    app.StepFrames(6, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stops, 1);
    app.StepFrames(5, 0.1f);
    EXPECT_EQ(listener->stops, 1) << "once per stop";

    ps->Play();
    app.Step(0.2f);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    // No frame is stepped in between: with nothing left to wait for, the notice comes within the
    // Stop call.
    EXPECT_EQ(listener->stops, 2) << "cleared: stopped at once";
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDurationAndDisablingIsSilent) {
    ParticleSystem* ps = Make("Flash");
    ps->settings().loop = false;
    ps->settings().duration = 0.5f;
    auto* listener = ps->gameObject()->AddComponent<StopListener>();
    ps->Play();
    app.StepFrames(6, 0.1f);
    EXPECT_FALSE(ps->isPlaying());
    // The last particles outlive the 0.5 s duration by up to a second, which these 1.1 s cover.
    app.StepFrames(11, 0.1f);
    EXPECT_EQ(listener->stops, 1);

    ps->Play();
    app.Step(0.1f);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    // Disabling drops the particles but sends no notice, so the count stays at 1.
    EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenAndPlayOnAwakeStartsOnEnable) {
    ParticleSystem* root = Make("Fx");
    ParticleSystem* child = Make("Sparks", root->transform());
    ParticleSystem* grandchild = Make("Glow", child->transform());
    root->Play();
    EXPECT_TRUE(child->isPlaying() && grandchild->isPlaying());
    // Passing false stops this system alone; the plain Stop() below reaches the child and
    // grandchild too.
    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    root->Stop();
    EXPECT_FALSE(child->isPlaying() || grandchild->isPlaying());

    GameObject* go = GameObject::Create("Auto");
    go->SetActive(false);
    auto* autoPs = go->AddComponent<ParticleSystem>();
    EXPECT_FALSE(autoPs->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(autoPs->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesNeverDrawOnTheGameRandomSource) {
    Random::Seed(99);
    // Taken from the seed before any particles exist; a single draw by the system on the shared
    // source would change the value compared at the end.
    const int expected = Random::Range(0, 1000000);
    Random::Seed(99);
    ParticleSystem* ps = Make("Rain");
    ps->settings().shapeRadius = 2.0f;
    ps->Play();
    app.StepFrames(10, 0.1f);
    ASSERT_GT(ps->particleCount(), 0);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

}  // namespace
