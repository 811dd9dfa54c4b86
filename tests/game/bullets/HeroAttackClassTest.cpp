/*
 * Fires the heroes' special bullets and volleys in small scenes and checks their timing, damage,
 * targets and release. SetUp registers the bullet classes as templates, some with a nested shot; a
 * test arms a hero, calls Shoot, steps the app and reads Launches(), Fired() or an enemy's hit
 * log. These records and the enemy lists outlive one case of a loop, so loops clear what they
 * count before firing again. The later fixtures cover volleys spread over time, chains from unit
 * to unit and faults in the bullet tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>

#include "ShotFixture.h"
#include "engine/objects/Template.h"
#include "engine/resources/Resources.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/bullets/pipeline/SalvixUtil.h"
#include "game/bullets/shots/SalvixBlackHoleShot.h"
#include "game/bullets/shots/SalvixBulletAngelRina.h"
#include "game/bullets/shots/SalvixBulletBlackHawk.h"
#include "game/bullets/shots/SalvixBulletGon.h"
#include "game/bullets/shots/SalvixBulletHorus.h"
#include "game/bullets/shots/SalvixBulletIsabelle.h"
#include "game/bullets/shots/SalvixBulletJoker.h"
#include "game/bullets/shots/SalvixBulletKlara.h"
#include "game/bullets/shots/SalvixBulletLingLing.h"
#include "game/bullets/shots/SalvixBulletPierre.h"
#include "game/bullets/shots/SalvixBulletPikaLightning.h"
#include "game/bullets/shots/SalvixBulletRica.h"
#include "game/bullets/shots/SalvixBulletScale.h"
#include "game/bullets/shots/SalvixBulletTori.h"
#include "game/bullets/shots/SalvixBulletV.h"
#include "game/bullets/shots/SalvixBulletViolet.h"
#include "game/bullets/shots/SalvixBulletVioletSub.h"
#include "game/bullets/shots/SalvixBulletYura.h"
#include "game/bullets/shots/SalvixFiaShot.h"
#include "game/bullets/shots/SalvixJoyLaserShot.h"
#include "game/bullets/shots/SalvixJuggernautShot.h"
#include "game/bullets/shots/SalvixKlaraShot.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"
#include "game/bullets/shots/SalvixNinaShot.h"
#include "game/bullets/shots/SalvixPeniShot.h"
#include "game/bullets/shots/SalvixPikaLightningShot.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace shot_test {
namespace {

// Hero bullets with shots of their own: each special bullet class is
// registered as a template whose nested shot (when it has one) fires the
// fixture's plain "ShotBullet".
class HeroAttackClassTest : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        Carrier<SalvixBulletBlackHawk>("HawkBullet", &SalvixBulletBlackHawk::salvixPlayerLockOn);
        Carrier<SalvixBulletV>("VBullet", &SalvixBulletV::salvix);
        // A fixed wait of 1 s, here and for the Joker below, lets the tests place their checks
        // just before and just after the firing.
        Carrier<SalvixBulletHorus>("HorusBullet", &SalvixBulletHorus::salvix,
                                   [](SalvixBulletHorus& b) { b.timeRandomShot = 1; });
        Carrier<SalvixBulletJoker>("JokerBullet", &SalvixBulletJoker::salvix, [](SalvixBulletJoker& b) {
            b.timeRandomShot = {1, 1};
        });
        Special<SalvixBulletGon>("GonBullet");
        Special<SalvixBulletPierre>("PierreBullet");
        Special<SalvixBulletVioletSub>("MineBullet", [](SalvixBulletVioletSub& b) {
            b.boundObject.size = {2, 2};
        });
        Special<SalvixBulletRica>("RicaBullet", [](SalvixBulletRica& b) { b.ExplosionSizeMultiplier = 10; });
        Special<SalvixBulletAngelRina>("AngelBullet",
                                       [](SalvixBulletAngelRina& b) { b.timeDelayHoming = 0.3f; });
        Special<SalvixBulletLingLing>("LingBullet", [](SalvixBulletLingLing& b) {
            b.Range = 2;
            b.DurationDOT = 0.5f;
        });
        // Grows to twice its size within 1 s; the box of 0.4 differs from the 0.2 that Special
        // sets, so the scale test can tell which one is in force.
        Special<SalvixBulletScale>("ScaleBullet", [](SalvixBulletScale& b) {
            b.scale = 2;
            b.time = 1;
            b.boundSize = {0.4f, 0.4f};
        });
        Special<SalvixBulletTori>("ToriBullet", [](SalvixBulletTori& b) {
            b.isPiercing = true;
            b.coolDownDuration = 0.2f;
        });
        Special<SalvixBulletIsabelle>("IsabelleBullet", [](SalvixBulletIsabelle& b) {
            b.isPiercing = true;
            b.FallingAcceleration = 1.0f;
            b.typeFindEnemy = TYPE_FIND_ENEMY::NEAREST;
        });
        Carrier<SalvixBulletViolet>("VioletBullet", &SalvixBulletViolet::playerShot);
        Special<SalvixBulletYura>("YuraBullet", [](SalvixBulletYura& b) {
            auto* shot = b.gameObject()->AddComponent<SalvixLinearPlayerShot>();
            shot->m_bulletNum = 1;
            shot->m_angle = 270;
            shot->m_bulletSpeed = 0;
            shot->m_useAutoRelease = false;
            shot->m_bulletTemplate = engine::Template("ShotBullet");
            // The 0.5 is the seconds between firings and the 0.25 the share of the owner's DPS
            // that each deals, as the Yura test measures.
            b.shooters = {WaveParameter{"seed", shot, 0.5f, 0.25f}};
        });
    }
    // Names are gathered as Special registers them, so a template added in SetUp is taken out here
    // without a second list to keep in step.
    void TearDown() override {
        for (const std::string& name : registered) engine::Template::Unregister(name);
        ShotTest::TearDown();
    }

    // A bullet template of class B.
    template <typename B>
    void Special(const std::string& name, std::function<void(B&)> more = {}) {
        registered.push_back(name);
        // The builder runs whenever a copy is made, long after Special has returned, so it holds
        // its own copy of the extra setup.
        engine::Template::Register(name, [more](engine::GameObject& root) {
            auto* b = root.AddComponent<Recording<B>>();
            b->typeBullet = TYPE_BULLET::PLAYER;
            b->boundObject.size = {0.2f, 0.2f};
            // Runs after the defaults so that it can replace them: the mine's box ends up 2 x 2,
            // not 0.2 x 0.2.
            if (more) more(*b);
        });
    }
    // The same carrying a nested line of one ShotBullet along +x.
    template <typename B>
    void Carrier(const std::string& name, SalvixBulletPlayerShot* B::*nested,
                 std::function<void(B&)> more = {}) {
        // The member pointer says which field of B receives the nested shot, so one helper serves
        // classes that name that field differently.
        Special<B>(name, [nested, more](B& b) {
            if (more) more(b);
            auto* shot = b.gameObject()->template AddComponent<SalvixLinearPlayerShot>();
            shot->m_bulletNum = 1;
            shot->m_angle = 270;
            // At speed 0 and without auto release the nested bullet stays where it was fired and
            // is not taken back by itself.
            shot->m_bulletSpeed = 0;
            shot->m_useAutoRelease = false;
            shot->m_bulletTemplate = engine::Template("ShotBullet");
            b.*nested = shot;
        });
    }

    // A line of one bullet of the template along the side's +x, at speed.
    SalvixLinearPlayerShot* ArmLine(AbsPlayerController* u, const char* bullet, float speed,
                                    float damageRate = 1.0f) {
        auto* shot = Arm<SalvixLinearPlayerShot>(u, 100.0f, damageRate);
        shot->m_bulletTemplate = engine::Template(bullet);
        shot->m_useAutoRelease = false;
        shot->m_bulletNum = 1;
        shot->m_angle = 270;
        shot->m_bulletSpeed = speed;
        return shot;
    }
    // Launches of the fixture's plain bullet (the nested shots').
    static std::vector<Launch> Nested() {
        // Compares the exact type. A cast to SalvixBulletPlayer would also accept special bullets
        // derived from it, and the carriers themselves would be counted.
        std::vector<Launch> out;
        for (const Launch& l : Launches())
            if (typeid(*l.bullet) == typeid(Recording<SalvixBulletPlayer>)) out.push_back(l);
        return out;
    }

    // Template names to unregister in TearDown.
    std::vector<std::string> registered;

    // A still BlackHole volley of n hawks growing to scale.
    SalvixBlackHoleShot* ArmHole(AbsPlayerController* u, int n, float scale) {
        auto* shot = Arm<SalvixBlackHoleShot>(u);
        shot->m_bulletTemplate = engine::Template("HawkBullet");
        shot->m_useAutoRelease = false;
        shot->m_bulletNum = n;
        shot->m_angle = 270;
        shot->m_bulletSpeed = 0;
        shot->scaleSize = scale;
        return shot;
    }

    static engine::Vector3 Scale(SalvixBullet* b) { return b->transform()->localScale(); }
    static bool Active(SalvixBullet* b) { return b->gameObject()->activeSelf(); }
};

// Two hawks with one nested bullet each make four launches, all from the spawn point at (2, 1).
// The type tells hawk from nested bullet, which must carry half the damage.
TEST_F(HeroAttackClassTest,
       BlackHoleFiresItsVolleyFromSpawnBulletPosAndEachHawkFiresItsNestedShotAtHalfDamage) {
    AbsPlayerController* u = Spawn(HERO::BLACKHOLE);
    auto* shot = ArmHole(u, 2, 3);
    engine::GameObject* spawn = engine::GameObject::Create("Spawn", u->transform());
    spawn->transform()->SetLocalPosition({2, 1, 0});
    shot->spawnBulletPos = spawn->transform();
    shot->Shoot();
    // Each hawk's nested shot fires at its Init, before the hawk's own launch.
    ASSERT_EQ(Launches().size(), 4u);
    const engine::Vector3 from{2, 1, 0};
    std::vector<SalvixBullet*> hawks;
    for (const Launch& l : Launches()) {
        EXPECT_NEAR((l.start - from).magnitude(), 0.0f, 1e-5f);
        if (dynamic_cast<SalvixBulletBlackHawk*>(l.bullet)) {
            hawks.push_back(l.bullet);
            EXPECT_FLOAT_EQ(l.angle, 270);
            EXPECT_FLOAT_EQ(l.bullet->damage, shot->m_Damage);
        } else {
            EXPECT_FLOAT_EQ(l.bullet->damage, shot->m_Damage * 0.5f);  // from attack point 0, moved there too
        }
    }
    ASSERT_EQ(hawks.size(), 2u);
    // The attack point stays moved: another entry on it fires from there.
    EXPECT_NEAR((u->interfaceController->PositionAttack()[0]->position() - from).magnitude(), 0.0f, 1e-5f);

    // A new hawk grows to this firing's scale on its first flight, shrinks
    // toward 0.3 from 1 s and is released at 2 s.
    app.StepSeconds(0.6);
    EXPECT_NEAR(Scale(hawks[0]).x, 3.0f, 1e-4f);
    // Now 1.5 s into the flight, midway through the shrinking, so the scale must lie strictly
    // between 3 and 0.3.
    app.StepSeconds(0.9);
    EXPECT_LT(Scale(hawks[0]).x, 3.0f);
    EXPECT_GT(Scale(hawks[0]).x, 0.3f);
    EXPECT_TRUE(Active(hawks[0]));
    // At 2.1 s, just past the end of the flight.
    app.StepSeconds(0.6);
    EXPECT_FALSE(Active(hawks[0]));
    EXPECT_FALSE(Active(hawks[1]));
}

// The first flight would end at 2 s but is cut at 1.5 s. A timer left over from it would go off
// 0.5 s into the second flight, so the hawk must still be there after 1 s, at the new scale, and
// be gone after 2.1 s of its own.
TEST_F(HeroAttackClassTest, AHawkReleasedEarlyKeepsNoTimerIntoItsNextFlight) {
    AbsPlayerController* u = Spawn(HERO::BLACKHOLE);
    auto* shot = ArmHole(u, 1, 1);
    shot->Shoot();
    SalvixBullet* hawk = Fired().back();
    app.StepSeconds(1.5);
    pool->ReleaseBullet(hawk, false);  // e.g. off the field
    shot->scaleSize = 2;
    shot->Shoot();
    // The test says nothing about leftover timers unless both flights use the same object.
    ASSERT_EQ(Fired().back(), hawk);  // the pool hands the same one out again
    app.StepSeconds(1.0);             // past the first flight's end
    EXPECT_TRUE(Active(hawk));
    EXPECT_NEAR(Scale(hawk).x, 2.0f, 1e-4f);
    app.StepSeconds(1.1);
    EXPECT_FALSE(Active(hawk));
}

// With speed 4 and acceleration -4 the bullet is 4t - 2t² units out: 2 units at 1 s and back at 0
// at 2 s. It has to be released in the very step that takes it past its line, for both sides.
TEST_F(HeroAttackClassTest, GonVanishesOnTheStepItComesBackPastItsStartingLine) {
    InstallPasses();
    for (int sideOf : {0, 1}) {
        SCOPED_TRACE(sideOf);
        AbsPlayerController* u = Spawn(HERO::GON, 3, {0, 4.0f * sideOf, 0});
        SetSide(u, sideOf);
        side.elite.clear();  // a side-1 bullet would strike the squad's lists, its own unit among them
        auto* shot = ArmLine(u, "GonBullet", 4);
        shot->m_accelerationSpeed = -4;  // turns back after 1 s, home after 2 s
        shot->m_canBackBullet = true;
        shot->Shoot();
        const double fired = engine::Time::timeSinceLevelLoad();
        SalvixBullet* gon = Fired().back();
        const float start = gon->transform()->position().x;
        // Side 1 flies toward -x; multiplying by this sign makes the distance out positive for
        // both sides.
        const float ahead = sideOf == 0 ? 1.0f : -1.0f;
        bool wentOut = false;
        // The limit of 180 frames ends the loop even if the bullet is never released; the check
        // after it then fails.
        for (int f = 0; f < 180 && gon->gameObject()->activeSelf(); ++f) {
            const float out = (gon->transform()->position().x - start) * ahead;
            EXPECT_GE(out, 0.0f) << "frame " << f;  // never seen behind its line
            // The farthest point is 2 units, so passing 1.5 shows that it really flew out before
            // it came back.
            wentOut = wentOut || out > 1.5f;
            app.Step();
        }
        EXPECT_TRUE(wentOut);
        EXPECT_FALSE(gon->gameObject()->activeSelf());
        // Rules out a release on the way out or at the turning point.
        EXPECT_GT(engine::Time::timeSinceLevelLoad() - fired, 1.5);
    }
}

// The enemy stands at 3 with a box edge near 2.5, which V reaches in about half a second at speed
// 5. It must vanish there and leave its nested shot to do the damage.
TEST_F(HeroAttackClassTest, VBurstsIntoItsShotWhereItTouchesAndDealsNothingItself) {
    InstallPasses();
    TestEnemy* e = MakeEnemy({3, 0, 0}, 1e6);
    AbsPlayerController* u = Spawn(HERO::V, 3);
    auto* shot = ArmLine(u, "VBullet", 5, 2.0f);
    shot->Shoot();
    SalvixBullet* v = Fired().back();
    app.StepSeconds(1.0);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    ASSERT_EQ(Nested().size(), 1u);
    EXPECT_NEAR(Nested()[0].start.x, 2.5f, 0.2f);  // at the enemy's box edge, not the muzzle
    // The nested shot has a damage of its own, so a hit with the carrier's value could only come
    // from V itself.
    for (const TestEnemy::Hit& h : e->log) EXPECT_NE(h.atk, shot->m_Damage) << "V struck itself";
    EXPECT_GE(e->hits, 1);  // the burst did
}

TEST_F(HeroAttackClassTest, DelayedCarriersFireAfterTheirDelayUnlessAStrikeReleasedThemFirst) {
    InstallPasses();
    // One scene: which carrier flies, whether an enemy stands in its path and whether it pierces,
    // then whether the nested shot is expected and how many hits the enemy takes.
    struct Case {
        const char* bullet;
        bool enemyInTheWay;
        bool piercing;
        bool fires;
        int hits;
    };
    // The Joker passes the enemy without a hit and still fires. The Horus bullet strikes: without
    // piercing it is released by that hit and never fires, with piercing it flies on and fires,
    // and on a free path it fires having hit nothing.
    for (const Case& c :
         {Case{"JokerBullet", true, false, true, 0}, Case{"HorusBullet", true, false, false, 1},
          Case{"HorusBullet", true, true, true, 1}, Case{"HorusBullet", false, false, true, 0}}) {
        SCOPED_TRACE(std::string(c.bullet) + (c.piercing ? " piercing" : ""));
        Launches().clear();
        Fired().clear();
        // Enemies of the previous case are switched off and taken out of both lists, so they can
        // neither be struck nor aimed at in this one.
        for (IObject* o : enemies) o->gameObject()->SetActive(false);
        opponents->clear();
        enemies.clear();
        TestEnemy* e = c.enemyInTheWay ? MakeEnemy({1, 0, 0}, 1e6) : nullptr;
        AbsPlayerController* u = Spawn(HERO::HORUS, 3);
        auto* shot = ArmLine(u, c.bullet, 2);
        shot->Shoot();
        auto* b = static_cast<SalvixBulletPlayer*>(Fired().back());
        // Set on the bullet in flight, and to false as well as true, because the pool may hand out
        // one that pierced in an earlier case.
        b->isPiercing = c.piercing;
        app.StepSeconds(0.95);
        EXPECT_TRUE(Nested().empty());
        // From 0.95 s to 1.05 s, across the delay of 1 s.
        app.StepSeconds(0.1);
        EXPECT_EQ(Nested().size(), c.fires ? 1u : 0u);
        EXPECT_FALSE(b->gameObject()->activeSelf());
        if (c.fires) {
            // Speed 2 for 1 s is 2 units, so the nested shot starts from the carrier and not from
            // the muzzle.
            EXPECT_NEAR(Nested()[0].start.x, 2.0f, 0.1f);  // from where it is at 1 s
        }
        if (e) {
            EXPECT_EQ(e->hits, c.hits);
        }
    }
}

TEST_F(HeroAttackClassTest, PierreFadesFromThreeUnitsOnAndIsReleasedOnceItsScaleIsZero) {
    InstallPasses();
    auto* shot = ArmLine(Spawn(HERO::LEE, 3), "PierreBullet", 2);
    shot->Shoot();
    SalvixBullet* b = Fired().back();
    app.StepSeconds(1.45);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.0f);  // 2.9 units: not yet
    // At 2.05 s. Three units at speed 2 are reached at 1.5 s, so the fade has run for about half a
    // second and both scale and speed have dropped.
    app.StepSeconds(0.6);
    EXPECT_LT(b->transform()->localScale().x, 1.0f);
    EXPECT_LT(b->GetSpeed(), 2.0f);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    app.StepSeconds(1.0);  // about a second after the fade began
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.0f);  // reset for its next flight
}

TEST_F(HeroAttackClassTest, ScaleGrowsFromItsBeginningToItsScaleOnEveryFlight) {
    auto* shot = ArmLine(Spawn(HERO::SAKURA, 3), "ScaleBullet", 0);
    // The second flight shows that growth starts again from zero when a released bullet is fired
    // once more.
    for (int flight = 0; flight < 2; ++flight) {
        shot->Shoot();
        SalvixBullet* b = Fired().back();
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.0f);
        EXPECT_FLOAT_EQ(b->boundObject.size.x, 0.4f);
        // Half of the growing time of 1 s, so the scale is on its way but not yet at 2.
        app.StepSeconds(0.5);
        EXPECT_GT(b->transform()->localScale().x, 0.2f);
        EXPECT_LT(b->transform()->localScale().x, 2.0f);
        app.StepSeconds(0.6);
        EXPECT_NEAR(b->transform()->localScale().x, 2.0f, 1e-4f);
        pool->ReleaseBullet(b, false);
    }
}

TEST_F(HeroAttackClassTest, ToriRetargetsTheNearestAfterEachStrikeAtMostHitTimeTimes) {
    InstallPasses();
    // Each enemy is 3 units from the next, half a second at speed 6, so 4 s leave ample time for
    // all three turns.
    std::vector<TestEnemy*> ring;
    for (engine::Vector3 at : {engine::Vector3{3, 0, 0}, engine::Vector3{3, 3, 0}, engine::Vector3{0, 3, 0},
                               engine::Vector3{-3, 3, 0}})
        ring.push_back(MakeEnemy(at, 1e6));
    auto* shot = ArmLine(Spawn(HERO::SHINOBI, 3), "ToriBullet", 6);
    shot->Shoot();
    auto* tori = static_cast<SalvixBulletTori*>(Fired().back());
    app.StepSeconds(4.0);
    EXPECT_EQ(tori->hitTimeLeft, 0);  // three re-targets, the first on its first step
    int strikes = 0;
    for (TestEnemy* e : ring) strikes += e->hits;
    EXPECT_GE(strikes, 3);           // one before each re-target but the first, and after the last
    EXPECT_FALSE(tori->IsHoming());  // after the third it flies on straight
}

// The bullet reports a touch on each step it spends inside the enemy, though a piercing bullet
// harms a unit it already struck no further. Three reports leave it flying and the fourth releases
// it.
TEST_F(HeroAttackClassTest, IsabelleSinksAndIsReleasedOnItsFourthReportThoughItStruckOnce) {
    InstallPasses();
    TestEnemy* e = MakeEnemy({0.5f, 0, 0}, 1e6);
    // A box of 3 x 6 around (0.5, 0) covers the bullet for the whole test, so each step brings one
    // report.
    e->gameObject()->GetComponent<engine::BoxCollider2D>()->SetSize({3, 6});
    auto* shot = ArmLine(Spawn(HERO::MIDORI, 3), "IsabelleBullet", 0);
    shot->Shoot();
    auto* b = static_cast<SalvixBulletIsabelle*>(Fired().back());
    const float y0 = b->transform()->position().y;
    app.StepFrames(3, 0.02f);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->jumpedTime, 3);
    EXPECT_NEAR(b->transform()->position().y, y0 - 3 * 0.02f, 1e-4f);  // 1 unit a second, not accelerating
    app.StepFrames(1, 0.02f);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(e->hits, 1);  // piercing: the resting target is struck once
    // Its next flight counts from zero again.
    shot->Shoot();
    // The same object must come back, or the zero count below would just be that of a new bullet.
    ASSERT_EQ(Fired().back(), b);
    EXPECT_EQ(b->jumpedTime, 0);
}

// One pooled bullet is fired by a and then by b. If it kept its first owner, it would hop toward
// (-6, 0), the enemy next to a; it has to choose (2, 8), which is 1.5 units from b.
TEST_F(HeroAttackClassTest, APooledIsabelleHopsTowardTheTargetNearestItsCurrentOwner) {
    InstallPasses();
    TestEnemy* touched = MakeEnemy({2, 0, 0}, 1e6);
    TestEnemy* nearA = MakeEnemy({-6, 0, 0}, 1e6);
    TestEnemy* nearB = MakeEnemy({2, 8, 0}, 1e6);
    (void)touched;
    AbsPlayerController* a = Spawn(HERO::MIDORI, 3, {-5, 0, 0});
    AbsPlayerController* b = Spawn(HERO::MIDORI, 3, {2, 6.5f, 0});
    auto* fromA = ArmLine(a, "IsabelleBullet", 0);
    fromA->Shoot();
    auto* bullet = static_cast<SalvixBulletIsabelle*>(Fired().back());
    pool->ReleaseBullet(bullet, false);
    // b fires the same pooled bullet; placed on the touched enemy, it hops on.
    auto* fromB = ArmLine(b, "IsabelleBullet", 0);
    fromB->Shoot();
    ASSERT_EQ(Fired().back(), bullet);
    // Puts the bullet on the enemy at (2, 0), so that a single step brings the contact that makes
    // it pick a new target.
    bullet->transform()->SetPosition({2, 0, 0});
    app.StepFrames(1, 0.02f);
    ASSERT_TRUE(bullet->IsHoming());
    // Of the three enemies nearB alone stands at y 8, so its height identifies it.
    EXPECT_EQ(bullet->PosHommingTarget().y, nearB->transform()->position().y);
    EXPECT_NE(bullet->PosHommingTarget().x, nearA->transform()->position().x);
}

// Played once for each side, mirrored along x. The nested shot must already have left when Shoot
// returns, before a single step, and the bullet itself then flies on to strike.
TEST_F(HeroAttackClassTest, VioletFiresItsShotFromItselfAsItLeavesThenStrikesLikeAPlainBullet) {
    InstallPasses();
    for (int sideOf : {0, 1}) {
        SCOPED_TRACE(sideOf);
        Launches().clear();
        Fired().clear();
        for (IObject* o : enemies) o->gameObject()->SetActive(false);
        opponents->clear();
        enemies.clear();
        const float ahead = sideOf == 0 ? 1.0f : -1.0f;
        TestEnemy* e = MakeEnemy({3 * ahead, 10.0f * sideOf, 0}, 1e6, 1);
        e->IdGroup = 1 - sideOf;
        // The second side plays 10 units higher, clear of the first one's row.
        AbsPlayerController* u = Spawn(HERO::DOOMFIST, 3, {0, 10.0f * sideOf, 0});
        SetSide(u, sideOf);
        side.elite.clear();
        // One attack point only: side 1 would find none at its side's index.
        auto* shot = ArmLine(u, "VioletBullet", 4);
        shot->Shoot();
        ASSERT_EQ(Nested().size(), 1u);
        EXPECT_NEAR(Nested()[0].start.x, u->transform()->position().x,
                    1e-4f);  // fired from the bullet at once
        SalvixBullet* violet = Fired().back();
        // At speed 4 the enemy's edge, about 2.5 units away, is reached after some 0.6 s.
        app.StepSeconds(1.0);
        EXPECT_FALSE(violet->gameObject()->activeSelf());  // struck and released
        EXPECT_GE(e->hits, 1);
        engine::Object::DestroyImmediate(u->gameObject());
    }
}

// The first step fires at once and the rate of 0.5 s then counts from there, so another 1.01 s
// adds two more firings and makes three.
TEST_F(HeroAttackClassTest, YuraFiresOnItsFirstStepThenEveryFireRateOfEngineTime) {
    InstallPasses();
    AbsPlayerController* u = Spawn(HERO::AKASHA, 3);
    auto* shot = ArmLine(u, "YuraBullet", 0);
    shot->Shoot();
    auto* yura = static_cast<SalvixBulletYura*>(Fired().back());
    app.StepFrames(1, 0.02f);
    ASSERT_EQ(Nested().size(), 1u);
    EXPECT_FLOAT_EQ(Nested()[0].bullet->damage, u->DPS() * 0.25f);
    app.StepSeconds(1.01);
    const std::vector<Launch> fired = Nested();
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[1].time - fired[0].time, 0.5, 1e-3);
    EXPECT_NEAR(fired[2].time - fired[1].time, 0.5, 1e-3);
    // Speed is 0, so all three nested bullets start from the same place as their carrier.
    for (const Launch& l : fired) EXPECT_NEAR(l.start.x, yura->transform()->position().x, 1e-4f);
}

TEST_F(HeroAttackClassTest, AngelRinaTurnsOnceTowardAnOpponentAfterItsDelay) {
    InstallPasses();
    MakeEnemy({0, 5, 0}, 1e6);  // straight above: heading 0
    auto* shot = ArmLine(Spawn(HERO::FIRECAT, 3), "AngelBullet", 2);
    shot->Shoot();
    auto* b = static_cast<SalvixBulletAngelRina*>(Fired().back());
    // Still inside the delay of 0.3 s, so the bullet keeps the heading it was fired with.
    app.StepSeconds(0.25);
    EXPECT_FALSE(b->isAimed);
    EXPECT_FLOAT_EQ(b->GetAngle(), 270.0f);
    // At 0.4 s, past the delay. The bullet was about 0.6 units out when it turned, so the heading
    // to (0, 5) leans some 7 degrees from straight up and is compared from its present position.
    app.StepSeconds(0.15);
    EXPECT_TRUE(b->isAimed);
    const engine::Vector3 p = b->transform()->position();
    EXPECT_NEAR(b->GetAngle(), SalvixUtil::GetAngleFromTwoPosition(p, {0, 5, 0}, SalvixUtil::AXIS::X_AND_Y),
                3.0f);
}

// Flies out, widens to its range of 2, stops and stays. A unit inside is struck again after each
// wait of 0.5 s, where a plain bullet would have been released by its first hit.
TEST_F(HeroAttackClassTest, LingLingWidensToItsRangeStandsAndStrikesAgainAfterEachWait) {
    InstallPasses();
    TestEnemy* e = MakeEnemy({1, 0, 0}, 1e6);
    auto* shot = ArmLine(Spawn(HERO::TUYU, 3), "LingBullet", 2);
    shot->Shoot();
    auto* b = static_cast<SalvixBulletLingLing*>(Fired().back());
    app.StepSeconds(2.05);
    EXPECT_FLOAT_EQ(b->GetSpeed(), 0.0f);
    EXPECT_GE(b->boundObject.size.x, 2.0f);
    EXPECT_TRUE(b->gameObject()->activeSelf());  // never released by a strike
    ASSERT_GE(e->log.size(), 3u);
    // Waits end on a frame, so a gap may be off by a frame or two; 0.04 s allows two at 60 a
    // second.
    for (std::size_t i = 1; i < e->log.size(); ++i)
        EXPECT_NEAR(e->log[i].time - e->log[i - 1].time, 0.5, 0.04);
}

// In flight the box is 0.2 wide; ten times that is 2, reaching 1 unit from the centre. The enemy
// at (1.2, 1.2) has its lower edge near y 0.7, so the bullet in flight misses it and the explosion
// takes it in.
TEST_F(HeroAttackClassTest, RicaExplodesOnContactAndStrikesEveryoneInsideUntilItsRelease) {
    InstallPasses();
    TestEnemy* first = MakeEnemy({2, 0.3f, 0}, 1e6);
    TestEnemy* second = MakeEnemy({2, -0.3f, 0}, 1e6);
    TestEnemy* near = MakeEnemy({1.2f, 1.2f, 0}, 1e6);  // inside the grown box only
    auto* shot = ArmLine(Spawn(HERO::WANDA, 3), "RicaBullet", 4);
    shot->Shoot();
    SalvixBullet* b = Fired().back();
    app.StepSeconds(1.0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // Struck on the first contact and again on the passes before its release.
    EXPECT_GE(first->hits, 2);
    EXPECT_GE(second->hits, 2);
    EXPECT_GE(near->hits, 1);
    // The explosion strikes on a few passes and not for as long as the bullet would otherwise
    // live; a late release would push this count up.
    EXPECT_LE(first->hits, 4);
}

// The mine's box is 2 x 2, so in flight it overlaps the enemy beside its path without its centre
// touching it. It stops at 4 units and the full box then covers x 3 to 5 and y -1 to 1: that
// reaches the unit at (4, 1.2) but not the one back at x 2.
TEST_F(HeroAttackClassTest, VioletSubStrikesOnlyWhatItsCentreTouchesThenDetonatesOnce) {
    InstallPasses();
    TestEnemy* grazed = MakeEnemy({2, 0.9f, 0}, 1e6);  // beside its path: only the full box reaches it
    TestEnemy* under = MakeEnemy({4, 0, 0}, 1e6);      // on its path and where it stops
    TestEnemy* blast = MakeEnemy({4, 1.2f, 0}, 1e6);   // reached by the detonation alone
    auto* shot = ArmLine(Spawn(HERO::WARMACHINE, 3), "MineBullet", 2);
    shot->Shoot();
    SalvixBullet* b = Fired().back();
    // Three units out, past the enemy at x 2, which must not have been struck.
    app.StepSeconds(1.5);
    EXPECT_EQ(grazed->hits, 0);
    app.StepSeconds(0.6);  // detonates at 2 s, 4 units out
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(under->hits, 1);  // struck once: piercing, the blast passes a unit it struck in flight
    EXPECT_EQ(blast->hits, 1);
    EXPECT_EQ(grazed->hits, 0);
}

// Volleys that spread over time: launches grouped by the game time they left at.
class VolleyTest : public ShotTest {
  protected:
    // Counts launches that left at the same moment, in the order they were recorded. Times 0, 0
    // and 0.2 give {2, 1}; no launches give an empty list.
    static std::vector<int> Groups() {
        std::vector<int> out;
        double last = -1.0;
        for (const Launch& l : Launches()) {
            if (out.empty() || l.time - last > 1e-6) out.push_back(0);
            ++out.back();
            last = l.time;
        }
        return out;
    }
};

TEST_F(VolleyTest, PeniFiresItsGroupsAndTheLastGroupTakesTheRest) {
    struct Case {
        int bullets;
        std::vector<int> want;
    };
    // The groups are 3, 2 and 5. Twelve bullets leave 7 for the last group, more than its own 5.
    // Four are used up in the second group, which gets 1, and there is no third.
    for (const Case& c : {Case{12, {3, 2, 7}}, Case{4, {3, 1}}}) {
        SCOPED_TRACE(c.bullets);
        Launches().clear();
        auto* shot = Arm<SalvixPeniShot>(Spawn(HERO::PENI, 3));
        shot->m_bulletNum = c.bullets;
        shot->m_arrayShot = {3, 2, 5};
        shot->timeBetween = 0.2f;
        shot->m_randomCenterAngle = 270;
        shot->m_randomRangeSize = 20;
        shot->Shoot();
        app.StepSeconds(1.0);
        EXPECT_EQ(Groups(), c.want);
        for (const Launch& l : Launches()) {
            // A range of 20 around the centre 270 means 10 to either side.
            EXPECT_GE(l.angle, 260.0f);
            EXPECT_LE(l.angle, 280.0f);
        }
    }
}

TEST_F(VolleyTest, JuggernautFiresTheCentreThenPairsOutward) {
    struct Case {
        int bullets;
        std::vector<int> groups;
        std::vector<float> angles;
    };
    // With 10 degrees between bullets an odd count starts with the centre and goes on to 10 and 20
    // either side. An even count has no centre: its first pair stands 5 off and the next 15.
    for (const Case& c : {Case{5, {1, 2, 2}, {270, 280, 260, 290, 250}},
                          Case{4, {2, 2}, {265, 275, 255, 285}}, Case{1, {1}, {270}}}) {
        SCOPED_TRACE(c.bullets);
        Launches().clear();
        Fired().clear();
        auto* shot = Arm<SalvixJuggernautShot>(Spawn(HERO::JUGGERNAUT, 3));
        shot->m_bulletNum = c.bullets;
        shot->m_angle = 270;
        shot->angleBetween = 10;
        shot->timeBetween = 0.2f;
        shot->Shoot();
        app.StepSeconds(1.0);
        EXPECT_EQ(Groups(), c.groups);
        ExpectAngles(c.angles);
    }
}

// The first bullet shows the aim and has damage 0; the real one follows after delayShoot on the
// same heading. Without an enemy that is the set angle, mirrored from 270 to 90 for side 1.
TEST_F(VolleyTest, NinaAimsWithADamageFreeBulletThenFiresTheRealOneAlongTheAim) {
    for (int sideOf : {0, 1}) {
        SCOPED_TRACE(sideOf);
        Launches().clear();
        AbsPlayerController* u = Spawn(HERO::NINA, 3);
        SetSide(u, sideOf);
        auto* shot = Arm<SalvixNinaShot>(u);
        shot->bulletTemplateFake = engine::Template("ShotBullet");
        shot->m_angle = 270;
        shot->delayShoot = 0.3f;
        shot->Shoot();
        // The aiming bullet leaves within Shoot itself, before any step.
        ASSERT_EQ(Launches().size(), 1u);
        EXPECT_FLOAT_EQ(Launches()[0].bullet->damage, 0.0f);
        app.StepSeconds(0.4);
        ASSERT_EQ(Launches().size(), 2u);
        EXPECT_NEAR(Launches()[1].time - Launches()[0].time, 0.3, 0.02);
        EXPECT_FLOAT_EQ(Launches()[1].bullet->damage, shot->m_Damage);
        for (const Launch& l : Launches()) EXPECT_FLOAT_EQ(l.angle, sideOf == 0 ? 270.0f : 90.0f);
    }
    // With an enemy both fly at it.
    Launches().clear();
    MakeEnemy({0, 5, 0});
    auto* shot = Arm<SalvixNinaShot>(Spawn(HERO::NINA, 3));
    shot->bulletTemplateFake = engine::Template("ShotBullet");
    shot->typeFindEnemy = TYPE_FIND_ENEMY::NEAREST;
    shot->Init(shot->playerController, 0);
    shot->Shoot();
    app.StepSeconds(0.6);
    ASSERT_EQ(Launches().size(), 2u);
    // Equal headings show that the real bullet keeps the line that was shown to the player's eye.
    EXPECT_NEAR(Launches()[0].angle, Launches()[1].angle, 1e-4);
    EXPECT_NEAR(std::fmod(Launches()[0].angle + 360.0f, 360.0f), 0.0f, 1.0f);  // straight up at it
}

// Three waves of three use 9 of the 10 bullets, so there is room for one wave of four at most.
// Three volleys in a row, with an Init after each, show that the number of waves does not drift.
TEST_F(VolleyTest, FiaFiresWavesOfThreeWithAtMostOneOfFourAndKeepsItsCountAcrossInits) {
    AbsPlayerController* u = Spawn(HERO::MAKI, 3);
    auto* shot = Arm<SalvixFiaShot>(u);
    shot->m_bulletNum = 10;
    shot->m_bulletSpeed = 3;
    shot->angleRangle = {250, 290};
    shot->delayWave = 0.3f;
    shot->Init(u, 0);
    for (int volley = 0; volley < 3; ++volley) {
        SCOPED_TRACE(volley);
        Launches().clear();
        shot->Shoot();
        app.StepSeconds(0.1);
        shot->Shoot();  // refused while the volley runs
        app.StepSeconds(1.0);
        const std::vector<int> waves = Groups();
        ASSERT_EQ(waves.size(), 3u);
        int fours = 0;
        for (int w : waves) {
            EXPECT_TRUE(w == 3 || w == 4);
            fours += w == 4;
        }
        EXPECT_LE(fours, 1);
        // Neighbouring launches with different times are the seams between waves, and those must
        // be delayWave apart, give or take a frame.
        for (std::size_t i = 1; i < Launches().size(); ++i)
            if (Launches()[i].time != Launches()[i - 1].time) {
                EXPECT_NEAR(Launches()[i].time - Launches()[i - 1].time, 0.3, 0.02);
            }
        shot->Init(u, 0);  // the unit set up again: still three waves
    }
    // Capturing starts before the refused Shoot so that its message is caught: at speed 0 nothing
    // may be launched and the reason must be logged.
    testing_support::LogCapture log;
    shot->m_bulletSpeed = 0;
    Launches().clear();
    shot->Shoot();
    EXPECT_TRUE(Launches().empty());
    EXPECT_TRUE(log.Contains("Cannot shot because BulletNum or BulletSpeed is not set."));
}

// The foe stands ahead on the shooter's line, a teammate between the two and another foe behind
// the shooter. Three strikes must hit the first foe three times and the other two never.
TEST_F(VolleyTest, JoysStrikesRunAlongItsSideAndStrikeEachLiveOpponentOncePerStrike) {
    struct Case {
        int side;
        bool training;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(std::to_string(c.side) + (c.training ? " training" : ""));
        Context::modePlay = c.training ? MODE_PLAY::TRAINING_MODE : MODE_PLAY::NORMAL_MODE;
        for (IObject* o : enemies) o->gameObject()->SetActive(false);
        opponents->clear();
        enemies.clear();
        const float ahead = c.side == 0 ? 1.0f : -1.0f;
        const int foeSide = 1 - c.side;
        // In a duel both teams stand on hero layers; outside it the opponents of side 0 are enemies.
        const bool foeIsEnemy = foeSide == 1 && !c.training;
        TestEnemy* foe = MakeEnemy({5 * ahead, 0, 0}, 1e6, foeIsEnemy ? 1 : 0);
        foe->IdGroup = foeSide;
        // Without a check per unit, a strike that finds both boxes would count twice and give 6
        // hits instead of 3.
        foe->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});  // a second box
        TestEnemy* mate = MakeEnemy({3 * ahead, 0, 0}, 1e6, 0);
        mate->IdGroup = c.side;
        TestEnemy* behind = MakeEnemy({-5 * ahead, 0, 0}, 1e6, foeIsEnemy ? 1 : 0);
        behind->IdGroup = foeSide;
        AbsPlayerController* u = Spawn(HERO::JOY, 3);
        SetSide(u, c.side);
        auto* shot = Arm<SalvixJoyLaserShot>(u);
        shot->m_bulletNum = 3;
        shot->m_angle = 0;
        shot->delayPershoot = 0.2f;
        app.Step();
        shot->Shoot();
        app.StepSeconds(1.0);
        EXPECT_EQ(foe->hits, 3);
        EXPECT_EQ(mate->hits, 0);
        EXPECT_EQ(behind->hits, 0);
        ASSERT_FALSE(foe->log.empty());
        // The hit must name the hero's object as its source.
        EXPECT_EQ(foe->log[0].shooterId, u->gameObject()->GetInstanceID());
        engine::Object::DestroyImmediate(u->gameObject());
    }
}

// PIKA's chains over enemies in a row inside the field's damage bounds.
class ChainTest : public ShotTest {
  protected:
    // The bounds of 40 x 10 hold all the enemies placed in these tests, the farthest at x 10 and
    // the highest at y 2.
    void SetUp() override {
        ShotTest::SetUp();
        auto* field = engine::GameObject::Create("Field")->AddComponent<ScenePlayController>();
        field->boundDamageL = -20;
        field->boundDamageR = 20;
        field->boundDamageD = -5;
        field->boundDamageT = 5;
        // The link gets no box of its own: the PIKA tests do not install the passes, while the
        // Klara test does and sets a box for its bullet.
        engine::Template::Register("PikaLink", [](engine::GameObject& root) {
            root.AddComponent<Recording<SalvixBulletPikaLightning>>()->typeBullet = TYPE_BULLET::PLAYER;
        });
        engine::Template::Register("KlaraLink", [](engine::GameObject& root) {
            auto* b = root.AddComponent<Recording<SalvixBulletKlara>>();
            b->typeBullet = TYPE_BULLET::PLAYER;
            b->boundObject.size = {0.2f, 0.2f};
        });
    }
    void TearDown() override {
        engine::Template::Unregister("PikaLink");
        engine::Template::Unregister("KlaraLink");
        ShotTest::TearDown();
    }
    // A chain of so many links that starts at the nearest enemy, where each further link comes a
    // set time later and adds the given share of the base damage.
    SalvixPikaLightningShot* ArmChain(int links, float multi, float between) {
        auto* shot = Arm<SalvixPikaLightningShot>(Spawn(HERO::PIKA, 3));
        shot->m_bulletTemplate = engine::Template("PikaLink");
        shot->typeFindEnemy = TYPE_FIND_ENEMY::NEAREST;
        shot->m_bulletNum = links;
        shot->damageMulti = multi;
        shot->fireRateLightning = between;
        shot->Init(shot->playerController, 0);
        return shot;
    }
};

TEST_F(ChainTest, LinksGrowInDamageAndNeverLinkAUnitTwiceOrOneWithinAUnitOfTheLastEnd) {
    std::vector<TestEnemy*> row;
    for (float x : {3.0f, 5.0f, 5.5f, 7.0f, 9.0f}) row.push_back(MakeEnemy({x, 0, 0}, 1e6));
    auto* shot = ArmChain(4, 0.5f, 0.1f);
    shot->Shoot();
    app.StepSeconds(1.0);
    // Links 3, 5, 7, then 5.5 (skipped from 5, within 1 of it; nearest from 7); 9 is never reached.
    const std::vector<float> want{1.0f, 1.5f, 2.5f, 2.0f, 0.0f};
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        if (want[i] == 0.0f) {
            EXPECT_EQ(row[i]->hits, 0);
            continue;
        }
        ASSERT_EQ(row[i]->hits, 1);
        // Link k, counted from 0, deals 1 + 0.5k times the base damage. The unit at 7 is third
        // with 2.0 and the one at 5.5 is fourth with 2.5, so the factors also prove the order of
        // the links.
        EXPECT_FLOAT_EQ(row[i]->log[0].atk, shot->m_Damage * want[i]);
    }
    EXPECT_EQ(Launches().size(), 4u);
}

// The second chain starts at 0.1 s, before the first one's second link at 0.2 s. If they shared a
// list of units already linked, the second chain would find the first enemy taken. Both have four
// links but just two enemies, so they also run out of targets.
TEST_F(ChainTest, OverlappingChainsKeepTheirOwnExclusions) {
    TestEnemy* a = MakeEnemy({3, 0, 0}, 1e6);
    TestEnemy* b = MakeEnemy({5, 0, 0}, 1e6);
    auto* shot = ArmChain(4, 0.0f, 0.2f);
    shot->Shoot();
    app.StepSeconds(0.1);
    shot->Shoot();
    app.StepSeconds(1.5);
    EXPECT_EQ(a->hits, 2);  // once in each chain
    EXPECT_EQ(b->hits, 2);
}

TEST_F(ChainTest, KlaraBouncesOnToFreshUnitsAsOftenAsItsCountAllows) {
    InstallPasses();
    struct Case {
        int bounces;
        int enemies;
        int strikes;
        int links;
    };
    // Two bounces over four enemies are three strikes and three launches. No bounces leave the
    // first strike alone. With a single enemy the bounce after its strike is launched but hits
    // nothing, so the second bounce never comes: one strike, two launches.
    for (const Case& c : {Case{2, 4, 3, 3}, Case{0, 4, 1, 1}, Case{2, 1, 1, 2}}) {
        SCOPED_TRACE(std::to_string(c.bounces) + " bounces over " + std::to_string(c.enemies));
        Launches().clear();
        for (IObject* o : enemies) o->gameObject()->SetActive(false);
        opponents->clear();
        enemies.clear();
        std::vector<TestEnemy*> row;
        const engine::Vector3 at[] = {{4, 0, 0}, {6, 2, 0}, {8, -1, 0}, {10, 1, 0}};
        for (int i = 0; i < c.enemies; ++i) row.push_back(MakeEnemy(at[i], 1e6));
        auto* shot = Arm<SalvixKlaraShot>(Spawn(HERO::KLARA, 3));
        shot->m_bulletTemplate = engine::Template("KlaraLink");
        shot->m_bulletNum = 2;  // one link
        shot->m_wayNum = 1;
        shot->m_centerAngle = 270;
        shot->m_bulletSpeed = 8;
        shot->isHomming = true;
        shot->typeFindEnemy = TYPE_FIND_ENEMY::NEAREST;
        shot->m_timeHomming = 3;
        shot->speedHomming = 720;
        shot->boucing = c.bounces;
        shot->Init(shot->playerController, 0);
        shot->Shoot();
        app.StepSeconds(4.0);
        int strikes = 0;
        for (TestEnemy* e : row) {
            EXPECT_LE(e->hits, 1);  // a chain never comes back to a unit
            strikes += e->hits;
        }
        EXPECT_EQ(strikes, c.strikes);
        EXPECT_EQ(static_cast<int>(Launches().size()), c.links);
        if (c.enemies == 1) {
            // Nothing left to aim at: the bounces fly off at 230 to 270 without homing.
            for (std::size_t i = 1; i < Launches().size(); ++i) {
                EXPECT_FALSE(Launches()[i].homing);
                EXPECT_GE(Launches()[i].angle, 230.0f);
                EXPECT_LE(Launches()[i].angle, 270.0f);
            }
        }
    }
}

// Bullet rows of the tables with classes, fields and nested shots.
class SpecialTableTest : public ShotTest {
  protected:
    // The test registers templates from a temporary folder, so templates and resource root must
    // both go before the next test.
    void TearDown() override {
        ShotTemplates::Clear();
        engine::Resources::ClearRoot();
        ShotTest::TearDown();
    }
};

TEST_F(SpecialTableTest, CarrierRowsThatCannotFireAreNamedByFileRowAndField) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "shots");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before RegisterAll reads it.
    auto write = [&](const char* file, const char* text) {
        std::ofstream(dir.Path() / "shots" / file) << text;
    };
    // Faults are reported by row number, counted from 0, and the checks below rely on it: row 1 is
    // the good carrier, and the rows from 2 on each have one fault. Add new rows at the end.
    write("Bullets.json", R"({"Bullets": [
        {"Name": "P"},
        {"Name": "Hawk", "Class": "SalvixBulletBlackHawk", "Shot": "NEST", "Fields": {"startScaleValue": 0.5}},
        {"Name": "NoShot", "Class": "SalvixBulletBlackHawk"},
        {"Name": "Lost", "Class": "SalvixBulletBlackHawk", "Shot": "MISSING"},
        {"Name": "Loop", "Class": "SalvixBulletBlackHawk", "Shot": "HOLE"},
        {"Name": "Odd", "Class": "SalvixBulletNothing"},
        {"Name": "Typo", "Class": "SalvixBulletBlackHawk", "Shot": "NEST", "Fields": {"scael": 2}},
        {"Name": "Foe", "Side": "ENEMY", "Class": "SalvixBulletBlackHawk", "Shot": "NEST"},
        {"Name": "Plain", "Shot": "NEST"}]})");
    // HOLE fires Hawk, a carrier itself, which makes it unfit as a nested shot for row 4. WRONG
    // gives a plain bullet to a shot class that accepts just one bullet class.
    write("PlayerShots.json", R"({"Patterns": [
        {"Id": "NEST", "Class": "SalvixLinearPlayerShot", "Bullet": "P"},
        {"Id": "HOLE", "Class": "SalvixBlackHoleShot", "Bullet": "Hawk", "Fields": {"spawnBulletPos": [1, 0]}},
        {"Id": "WRONG", "Class": "SalvixBlackHoleShot", "Bullet": "P"}]})");
    // The enemy and effect tables are present but empty, so the faults come from the two tables
    // above.
    write("EnemyShots.json", R"({"Patterns": []})");
    write("Effects.json", R"({"Effects": []})");
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    testing_support::LogCapture log;
    // The result is false if any row is bad, yet the good rows are still registered, as the Hawk
    // built at the end shows.
    EXPECT_FALSE(ShotTemplates::RegisterAll());
    for (const char* fault : {"Bullets[2].Shot", "Bullets[3].Shot", "MISSING", "Bullets[4].Shot",
                              "SalvixBulletNothing", "scael", "Bullets[7].Class", "Bullets[8].Shot",
                              "shots/PlayerShots.json", "fires only SalvixBulletBlackHawk"})
        EXPECT_TRUE(log.Contains(fault)) << fault;
    EXPECT_FALSE(log.Contains("Bullets[1]"));
    // The good carrier is built with its class, fields and nested shot.
    auto* hawk = engine::Object::InstantiateAs<SalvixBulletBlackHawk>(engine::Template("Hawk"));
    ASSERT_NE(hawk, nullptr);
    EXPECT_FLOAT_EQ(hawk->startScaleValue, 0.5f);
    ASSERT_NE(hawk->salvixPlayerLockOn, nullptr);
    EXPECT_EQ(hawk->salvixPlayerLockOn->m_bulletTemplate.name(), "P");
}

}  // namespace
}  // namespace shot_test
