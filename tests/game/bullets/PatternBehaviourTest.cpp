/*
 * Runs individual shot patterns in a stepping app and judges them by the launches they leave
 * behind. A test builds a pattern, free-standing or armed on an enemy, sets its fields, calls
 * Shoot, steps frames or seconds, and then reads the shared Launches() list for headings, times,
 * speeds and targets. Launches() keeps growing within a test, so it is cleared wherever a new
 * burst has to be counted from zero. The last test installs the bullet passes and compares where
 * the bullets of Fired() end up. Headings count from straight up through the left: 90 is along -x
 * and 180 is down.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ShotFixture.h"
#include "engine/platform/Random.h"
#include "game/bullets/shots/SalvixHommingEnemyShot.h"
#include "game/bullets/shots/SalvixLinearShot.h"
#include "game/bullets/shots/SalvixNwayLockOnShot.h"
#include "game/bullets/shots/SalvixOverTakeNwayEnemyShot.h"
#include "game/bullets/shots/SalvixRandomEnemyShot.h"
#include "game/bullets/shots/SalvixRandomShot.h"
#include "game/bullets/shots/SalvixShotCtrl.h"
#include "game/bullets/shots/SalvixSinWaveBulletEnemyShot.h"
#include "game/bullets/shots/SalvixWavingNwaveEnemyShot.h"
#include "support/LogCapture.h"

namespace shot_test {
namespace {

class PatternBehaviourTest : public ShotTest {
  protected:
    // Init gets a null controller here, so the pattern runs without an enemy behind it. The
    // position is set before the component is added.
    template <typename S>
    S* Free(engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create("Shot");
        go->transform()->SetPosition(at);
        S* s = go->AddComponent<S>();
        s->m_bulletTemplate = engine::Template("ShotBullet");
        s->Init(nullptr, 0);
        return s;
    }
    // How many launches fell in each quarter of 0..360, and past it.
    static std::array<int, 5> Quarters() {
        // An angle falls in bucket floor(angle / 90): 89 gives 0, 270 gives 3, and 360 or more is
        // clamped to 4. Only the upper end is clamped, so the recorded angles must not be
        // negative.
        std::array<int, 5> q{};
        for (const Launch& l : Launches()) ++q[std::min(4, static_cast<int>(std::floor(l.angle / 90.0f)))];
        return q;
    }
};

TEST_F(PatternBehaviourTest, EvenlyDistributedSpraysFillTheQuartersFromTheSeededSource) {
    // Bullet count, then the launches per quarter of 0..360 and past 360.
    struct Case {
        int bullets;
        std::array<int, 5> quarters;
    };
    // Eight bullets split evenly, two per quarter. With ten, each quarter still gets 10 / 4 = 2
    // and the two left over land in the last one. Three bullets cannot fill four quarters, so -1
    // marks that split as unchecked and only the past-360 bucket is tested.
    for (const Case& c :
         {Case{8, {2, 2, 2, 2, 0}}, Case{10, {2, 2, 2, 4, 0}}, Case{3, {-1, -1, -1, -1, 0}}}) {
        for (bool enemy : {false, true}) {
            SCOPED_TRACE(std::to_string(c.bullets) + (enemy ? " enemy" : " unit-free"));
            Launches().clear();
            // Reseeding for each run makes the draws independent of how many the earlier cases
            // used up.
            engine::Random::Seed(7);
            if (enemy) {
                auto* s = ArmEnemy<SalvixRandomEnemyShot>(MakeEnemy({5, 0, 0}), 1.0f);
                s->m_bulletNum = c.bullets;
                s->m_randomDelayMax = 0;  // all in one frame
                s->Shoot();
            } else {
                auto* s = Free<SalvixRandomShot>();
                s->m_bulletNum = c.bullets;
                s->m_randomDelayMax = 0;
                s->Shoot();
            }
            app.StepFrames(2);
            ASSERT_EQ(Launches().size(), static_cast<std::size_t>(c.bullets));
            for (const Launch& l : Launches()) {
                // With the random delay at 0 the launches must share one timestamp exactly, hence
                // the comparison without a tolerance.
                EXPECT_EQ(l.time, Launches().front().time);
                EXPECT_GE(l.speed, 1.0f);
                EXPECT_LE(l.speed, 3.0f);
            }
            const std::array<int, 5> q = Quarters();
            if (c.quarters[0] >= 0) {
                EXPECT_EQ(q, c.quarters);
            }
            EXPECT_EQ(q[4], 0);  // nothing flies past the range
        }
    }
    // The order is shuffled, and the same seed gives the same spray.
    auto spray = [this] {
        // The angles are read straight after Shoot with no frame stepped, so this relies on an
        // undelayed burst leaving inside the Shoot call itself.
        Launches().clear();
        engine::Random::Seed(11);
        auto* s = Free<SalvixRandomShot>();
        s->m_bulletNum = 8;
        s->m_randomDelayMax = 0;
        s->Shoot();
        std::vector<float> a;
        for (const Launch& l : Launches()) a.push_back(l.angle);
        return a;
    };
    const std::vector<float> first = spray();
    EXPECT_EQ(first, spray());
    // An empty list counts as sorted, so this also fails if the spray launched nothing, a case the
    // equality above would let through.
    EXPECT_FALSE(std::is_sorted(first.begin(), first.end()));
}

TEST_F(PatternBehaviourTest, TheHomingBulletLeavesAt90PlusOrMinusItsAngle) {
    // The enemy stands at x = 5. A hero at -4 is to its left and gives 90 + 30 = 120; one at 8
    // gives 90 - 30 = 60. The hero at exactly 5 pins the tie, which goes to 60.
    for (float heroX : {-4.0f, 5.0f, 8.0f}) {
        SCOPED_TRACE(heroX);
        Launches().clear();
        AbsPlayerController* hero = Spawn(HERO::LISA, 3, {heroX, 2, 0});
        auto* s = ArmEnemy<SalvixHommingEnemyShot>(MakeEnemy({5, 0, 0}), 1.0f);
        s->m_angle = 30;
        s->Shoot();
        app.StepFrames(2);
        ASSERT_EQ(Launches().size(), 1u);
        EXPECT_FLOAT_EQ(Launches()[0].angle, heroX < 5 ? 120 : 60);
        EXPECT_TRUE(Launches()[0].homing);
        EXPECT_EQ(Launches()[0].bullet->HommingTarget(), hero->mTrans);
        // The hero has to be gone before the next round, so that each round has one candidate, and
        // so that none is left for the untargeted shot after the loop.
        engine::Object::DestroyImmediate(hero->gameObject());
        side.elite.clear();
    }
    // Nobody to home on: the bullet goes back to the pool unfired.
    auto* s = ArmEnemy<SalvixHommingEnemyShot>(MakeEnemy({5, 0, 0}), 1.0f);
    Launches().clear();
    // Bullets from the rounds above may still be flying, so the check compares against this count
    // and not against zero.
    const std::size_t flying = manager->Count();
    s->Shoot();
    app.StepFrames(2);
    EXPECT_TRUE(Launches().empty());
    EXPECT_EQ(manager->Count(), flying);
    EXPECT_FALSE(s->shooting());
}

TEST_F(PatternBehaviourTest, AimedCentresFollowTheirRules) {
    Spawn(HERO::LISA, 3, {-5, 5, 0});  // up and to the left of the enemy: a heading of 45
    // A weaving fan that aims after each line keeps the centre it began with
    // (no parent angle) and leaves the aimed one for the next burst.
    auto* wave = ArmEnemy<SalvixSinWaveBulletEnemyShot>(MakeEnemy({5, -5, 0}), 1.0f);
    // The aim must show up only in the centre angle afterwards. The three lines of one bullet each
    // still leave at 180, although the hero lies at 45.
    wave->m_aiming = true;
    wave->m_wayNum = 1;
    wave->m_bulletNum = 3;
    wave->Init(wave->enemyController, 0);
    wave->Shoot();
    app.StepSeconds(0.4);
    ASSERT_EQ(Launches().size(), 3u);
    for (const Launch& l : Launches()) {
        EXPECT_FLOAT_EQ(l.angle, 180);
        EXPECT_TRUE(l.wave);
    }
    EXPECT_NEAR(SalvixUtil::Get360Angle(wave->m_centerAngle), 45, 1e-3);

    // The swinging fan stays within half its range of its centre.
    Launches().clear();
    auto* swing = ArmEnemy<SalvixWavingNwaveEnemyShot>(MakeEnemy({5, 0, 0}), 1.0f);
    swing->m_wayNum = 1;
    swing->m_bulletNum = 40;
    // Forty lines need 39 * 0.05 = 1.95 s from first to last, which the 2.2 s stepped below
    // covers.
    swing->m_nextLineDelay = 0.05f;
    swing->Shoot();
    app.StepSeconds(2.2);
    ASSERT_EQ(Launches().size(), 40u);
    // Both start at the far end of the scale, so the first launch replaces them and they close in
    // on the real extremes.
    float lo = 360, hi = 0;
    for (const Launch& l : Launches()) {
        lo = std::min(lo, l.angle);
        hi = std::max(hi, l.angle);
    }
    // A centre of 180 with a swing of 40 allows 20 to either side. The spread check after these
    // bounds is needed because a fan stuck at 180 would pass both of them.
    EXPECT_GE(lo, 160.0f);
    EXPECT_LE(hi, 200.0f);
    EXPECT_GT(hi - lo, 20.0f);  // and it does swing
}

TEST_F(PatternBehaviourTest, ALockOnFormWithoutATargetWarnsAndFiresNothingAndStopsAimingWithItsFiring) {
    testing_support::LogCapture log;
    auto* s = Free<SalvixNwayLockOnShot>();
    // No object carries this tag, so the lookup comes back without a target.
    s->m_targetTagName = "Nobody";
    s->Shoot();
    app.StepFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cannot shot because TargetTransform is not set."));
    EXPECT_TRUE(Launches().empty());

    engine::GameObject* target = engine::GameObject::Create("Target");
    // The second pattern leaves m_targetTagName at its default, so the target has to carry the tag
    // that default looks for.
    target->SetTag("Player");
    target->transform()->SetPosition({-3, 0, 0});  // straight along -x: heading 90
    auto* aimed = Free<SalvixNwayLockOnShot>();
    aimed->m_aiming = true;
    aimed->m_wayNum = 1;
    aimed->m_bulletNum = 3;
    aimed->Shoot();
    // Checked before any frame is stepped: the first aim is taken within Shoot, not on a later
    // update.
    EXPECT_NEAR(SalvixUtil::Get360Angle(aimed->m_centerAngle), 90, 1e-3);
    app.StepSeconds(0.05);
    target->transform()->SetPosition({0, -3, 0});  // re-aimed while firing: heading 180
    app.StepSeconds(0.3);
    // Three one-bullet lines leave while the target moves once. The first must carry the old
    // heading and the last the new one; the middle one is left unchecked.
    ASSERT_EQ(Launches().size(), 3u);
    EXPECT_NEAR(SalvixUtil::Get360Angle(Launches()[0].angle), 90, 1e-3);
    EXPECT_NEAR(SalvixUtil::Get360Angle(Launches()[2].angle), 180, 1e-3);
    EXPECT_FALSE(aimed->shooting());
    // The target is now along +x, a heading of 270. A centre still at 180 shows that it stopped
    // following once the last bullet was out.
    target->transform()->SetPosition({3, 0, 0});
    app.StepFrames(3);
    EXPECT_NEAR(SalvixUtil::Get360Angle(aimed->m_centerAngle), 180, 1e-3);  // no aiming after the firing
}

TEST_F(PatternBehaviourTest, TheShotControllerFiresItsListInOrderOnceThenRaisesItsEvent) {
    engine::GameObject* go = engine::GameObject::Create("Ctrl");
    // The controller starts by itself when its object becomes active, so the object stays inactive
    // until the list, the delay and the callback are in place.
    go->SetActive(false);
    std::vector<SalvixLinearShot*> shots;
    for (float angle : {10.0f, 20.0f, 30.0f}) {
        auto* s = Free<SalvixLinearShot>();
        s->m_bulletNum = 1;
        s->m_angle = angle;
        shots.push_back(s);
    }
    auto* ctrl = go->AddComponent<SalvixShotCtrl>();
    ctrl->m_loop = false;
    ctrl->m_startOnAwakeDelay = 0.5f;
    for (auto* s : shots) ctrl->m_shotList.push_back({s, 0.25f});
    int finished = 0;
    ctrl->m_shotRoutineFinishedCallbackEvents.Connect([&] { ++finished; });
    go->SetActive(true);
    app.StepSeconds(0.4);
    EXPECT_TRUE(Launches().empty());  // still in its start delay
    // The shots are due at 0.5, 0.75 and 1.0 s and the last wait ends at 1.25 s. The total of 1.6
    // s leaves room for the finished event, and a list that wrongly looped would show up as extra
    // launches.
    app.StepSeconds(1.2);
    ASSERT_EQ(Launches().size(), 3u);
    EXPECT_FLOAT_EQ(Launches()[0].angle, 10);
    EXPECT_FLOAT_EQ(Launches()[2].angle, 30);
    // Waits count the bullet clock's steps, a frame at a time.
    EXPECT_NEAR(Launches()[1].time - Launches()[0].time, 0.25, 0.04);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ctrl->shooting());

    testing_support::LogCapture log;
    // A looping list without any wait would go round without time passing, so the controller has
    // to report it. The object is already active, which is why the routine is started by hand.
    ctrl->m_loop = true;
    for (auto& info : ctrl->m_shotList) info.m_afterDelay = 0;
    ctrl->StartShotRoutine();
    EXPECT_TRUE(log.Contains("Cannot shot because loop is true and all AfterDelay of ShotList is zero."));
}

TEST_F(PatternBehaviourTest, ABurstLandsItsBulletsAtTheSamePlacesAtAnyFrameRate) {
    std::vector<std::vector<engine::Vector3>> places;
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        InstallPasses();
        Fired().clear();
        auto* s = ArmEnemy<SalvixOverTakeNwayEnemyShot>(MakeEnemy({5, 0, 0}), 1.0f);
        s->m_wayNum = 2;
        s->m_bulletNum = 10;
        // 0.13 s is no whole number of frames at any of the rates: 3.9 frames at 30, 7.8 at 60 and
        // 18.72 at 144. Lines therefore fall due between frames, and a pattern that ignored the
        // remainder would place its bullets differently at each rate.
        s->m_nextLineDelay = 0.13f;
        // The loop below steps until one second has passed since this moment. Its slack of 1e-6
        // keeps rounding in the summed frame times from adding a whole extra frame.
        const double t0 = engine::Time::timeSinceLevelLoad();
        s->Shoot();
        while (engine::Time::timeSinceLevelLoad() - t0 < 1.0 - 1e-6) app.Step(1.0f / fps);
        // Every place measured at the same game time: one second after Shoot.
        const float late = static_cast<float>(engine::Time::timeSinceLevelLoad() - t0 - 1.0);
        std::vector<engine::Vector3> at;
        // Winds each bullet back along its flight by the distance covered since the one-second
        // mark: at speed 3 and 0.01 s late that is 0.03 units. This holds for bullets flying
        // straight along their up axis at constant speed.
        for (SalvixBullet* b : Fired())
            at.push_back(b->transform()->position() - b->transform()->up() * (b->GetSpeed() * late));
        places.push_back(at);
        // This rate's bullets are taken out of play and the passes removed, so the next rate
        // starts from the same state and installs its own.
        for (SalvixBullet* b : Fired()) b->gameObject()->SetActive(false);
        manager->SetListUpdate({});
    }
    // Sizes are asserted before any indexing. The 30 fps run is the reference that the other two
    // are held against.
    ASSERT_EQ(places[0].size(), 10u);
    for (std::size_t r = 1; r < places.size(); ++r) {
        ASSERT_EQ(places[r].size(), places[0].size());
        for (std::size_t i = 0; i < places[0].size(); ++i) {
            EXPECT_NEAR(places[r][i].x, places[0][i].x, 0.05f) << "rate " << r << " bullet " << i;
            EXPECT_NEAR(places[r][i].y, places[0][i].y, 0.05f) << "rate " << r << " bullet " << i;
        }
    }
}

}  // namespace
}  // namespace shot_test
