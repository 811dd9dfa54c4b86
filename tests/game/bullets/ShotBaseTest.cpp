/*
 * Checks what the shots share beyond their patterns: how long a bullet lives, what it is handed at
 * launch, the fading of novice bullets and the timed sound list of a shot. Most tests launch a
 * still bullet with a given lifetime, step the app and look at whether the bullet is still active.
 * Lifetimes and sound times follow the scaled game time, so a time scale of 0 holds both. The
 * spans stepped are chosen to fall clearly before or after the moment in question.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "engine/time/Time.h"
#include "game/bullets/shots/AudioSalvixBulletShot.h"
#include "game/bullets/shots/BulletColorNovice.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"
#include "game/core/EventGlobalManager.h"
#include "game/ui/AudioAssistant.h"

namespace shot_test {
namespace {

class ShotBaseTest : public ShotTest {
  protected:
    // A still bullet (speed 0, no passes) that lives `lifetime` seconds.
    SalvixLinearPlayerShot* StillShot(float lifetime) {
        auto* shot = Arm<SalvixLinearPlayerShot>(Spawn(HERO::LISA));
        shot->m_bulletNum = 1;
        shot->m_bulletSpeed = 0;
        shot->m_useAutoRelease = true;
        shot->m_autoReleaseTime = lifetime;
        return shot;
    }
    static bool Active(SalvixBullet* b) { return b->gameObject()->activeSelf(); }
    void TearDown() override {
        // The time scale is global, so it is put back whatever a test left behind; a scale of 0
        // would stop the clock for the next test.
        engine::Time::SetTimeScale(1.0f);
        ShotTest::TearDown();
    }
};

TEST_F(ShotBaseTest, ABulletGoesBackToThePoolAfterItsLifetimeOfGameTime) {
    StillShot(0.5f)->Shoot();
    ASSERT_EQ(Fired().size(), 1u);
    SalvixBullet* b = Fired()[0];
    app.StepSeconds(0.4);
    EXPECT_TRUE(Active(b));
    engine::Time::SetTimeScale(0.0f);  // a paused game holds the lifetime, it does not drop it
    app.StepSeconds(2.0);
    EXPECT_TRUE(Active(b));
    engine::Time::SetTimeScale(1.0f);
    // 0.4 s before the pause and 0.15 s after it make 0.55 s, past the lifetime of 0.5 s; the 2 s
    // of pause count for nothing.
    app.StepSeconds(0.15);
    EXPECT_FALSE(Active(b));
}

TEST_F(ShotBaseTest, AReusedBulletStartsANewLifetime) {
    SalvixLinearPlayerShot* shot = StillShot(0.5f);
    shot->Shoot();
    SalvixBullet* b = Fired()[0];
    app.StepSeconds(0.3);
    // The release planned for 0.5 s belongs to the first life and must not end the second.
    // Launched again at 0.3 s, the bullet is due at 0.8 s: still active at 0.6 s, gone at 0.85 s.
    pool->ReleaseBullet(b, false);  // a hit ends its first life
    shot->Shoot();
    ASSERT_EQ(Fired().back(), b);  // the pool hands the same bullet out again
    app.StepSeconds(0.3);          // past the first life's end
    EXPECT_TRUE(Active(b));
    app.StepSeconds(0.25);
    EXPECT_FALSE(Active(b));
}

TEST_F(ShotBaseTest, NoReleaseIsPlannedWithoutAutoReleaseOrWithANegativeLifetime) {
    BulletAutoRelease* lifetimes = BulletAutoRelease::Instance();
    // Compared with the count before, since the lifetimes are held by a shared instance that may
    // have other entries.
    const std::size_t before = lifetimes->PendingCount();
    SalvixLinearPlayerShot* shot = StillShot(-1.0f);
    shot->Shoot();
    shot->m_autoReleaseTime = 1.0f;
    shot->m_useAutoRelease = false;
    shot->Shoot();
    EXPECT_EQ(lifetimes->PendingCount(), before);
    // Zero is a valid lifetime; just the negative value above means that no release is planned.
    shot->m_autoReleaseTime = 0.0f;
    shot->m_useAutoRelease = true;
    shot->Shoot();
    app.Step();
    EXPECT_FALSE(Active(Fired().back()));  // a lifetime of 0 ends at the first check
}

TEST_F(ShotBaseTest, TheChangeStartTimeHandedOnIsTheRunningOne) {
    auto* shot = Arm<SalvixLinearPlayerShot>(Spawn(HERO::LISA));
    shot->m_bulletNum = 1;
    shot->m_canChangeAngle = true;
    shot->m_timeStartChangeAngle = 0.7f;  // the linear family never resets the running time
    shot->Shoot();
    EXPECT_FLOAT_EQ(Fired()[0]->TimeStartChangeAngle(), 0.0f);
}

TEST_F(ShotBaseTest, NoviceBulletsFadeOnACrowdedFieldInFlightToo) {
    engine::Template::Register("NoviceBullet", [](engine::GameObject& root) {
        root.AddComponent<Recording<SalvixBulletPlayer>>();
        root.AddComponent<BulletColorNovice>()->sprBullet = root.AddComponent<engine::SpriteRenderer>();
    });
    auto* shot = StillShot(5.0f);
    // Replaces the template that Arm had set; this has to come before Shoot, which takes the
    // bullet from it.
    shot->m_bulletTemplate = engine::Template("NoviceBullet");
    Context::isBlurNoviceBullet = false;
    shot->Shoot();
    auto* sprite = Fired()[0]->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    Context::isBlurNoviceBullet = true;
    // The bullet is already in flight, so the new flag has to reach it through this event and not
    // through its launch.
    EventGlobalManager::Instance()->OnUpdateFormation.Raise();
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
    // The flag and the template registration are global and would carry over into later tests.
    Context::isBlurNoviceBullet = false;
    engine::Template::Unregister("NoviceBullet");
}

TEST_F(ShotBaseTest, ShotSoundsPlayInTheirTimedOrderOnePerFrame) {
    auto* seq = Spawn(HERO::LISA)->gameObject()->AddComponent<AudioSalvixBulletShot>();
    seq->audio = {{TYPE_SOUND::MERGE, 0.0f}, {TYPE_SOUND::CLICK_BUTTON, 0.0f}, {TYPE_SOUND::WIN, 0.1f}};
    // Before Play there is nothing left to sound, so the run counts as completed.
    EXPECT_TRUE(seq->IsCompleted());
    seq->Play();
    // The first two sounds are both due at 0, but a frame plays one, so they need two steps.
    app.Step();
    EXPECT_FALSE(seq->IsCompleted());
    app.Step();
    EXPECT_FALSE(seq->IsCompleted());  // two played, the third waits for 0.1 s
    app.StepSeconds(0.1);
    EXPECT_TRUE(seq->IsCompleted());
}

TEST_F(ShotBaseTest, AShotSoundRunRestartsOnPlayAndHoldsWhilePaused) {
    auto* seq = Spawn(HERO::LISA)->gameObject()->AddComponent<AudioSalvixBulletShot>();
    seq->audio = {{TYPE_SOUND::MERGE, 0.0f}, {TYPE_SOUND::WIN, 0.1f}};
    seq->Play();
    app.StepSeconds(0.05);
    seq->Play();  // the first sound is due again, the second 0.1 s from now
    // 0.13 s after the first Play. The first run would have finished at 0.1 s; the restarted one
    // has its last sound due at 0.15 s.
    app.StepSeconds(0.08);
    EXPECT_FALSE(seq->IsCompleted());
    engine::Time::SetTimeScale(0.0f);
    app.StepSeconds(1.0);
    EXPECT_FALSE(seq->IsCompleted());
    engine::Time::SetTimeScale(1.0f);
    // The paused second adds nothing, so this brings the run to 0.18 s, past the last sound.
    app.StepSeconds(0.05);
    EXPECT_TRUE(seq->IsCompleted());
}

}  // namespace
}  // namespace shot_test
