#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShotFixture.h"
#include "engine/objects/Template.h"
#include "engine/resources/Resources.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/bullets/shots/SalvixBlackHoleShot.h"
#include "game/bullets/shots/SalvixBulletBlackHawk.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace shot_test {
namespace {

// Hero bullets with shots of their own: each special bullet class is
// registered as a template whose nested shot (when it has one) fires the
// fixture's plain "ShotBullet".
class SpecialShotTest : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        engine::Template::Register("HawkBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<Recording<SalvixBulletBlackHawk>>();
            b->typeBullet = TYPE_BULLET::PLAYER;
            b->boundObject.size = {0.2f, 0.2f};
            auto* nested = root.AddComponent<SalvixLinearPlayerShot>();
            nested->m_bulletNum = 1;
            nested->m_angle = 270;
            nested->m_useAutoRelease = false;
            nested->m_bulletTemplate = engine::Template("ShotBullet");
            b->salvixPlayerLockOn = nested;
        });
    }
    void TearDown() override {
        engine::Template::Unregister("HawkBullet");
        ShotTest::TearDown();
    }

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

TEST_F(SpecialShotTest, BlackHoleFiresItsVolleyFromSpawnBulletPosAndEachHawkFiresItsNestedShotAtHalfDamage) {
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
    app.StepSeconds(0.9);
    EXPECT_LT(Scale(hawks[0]).x, 3.0f);
    EXPECT_GT(Scale(hawks[0]).x, 0.3f);
    EXPECT_TRUE(Active(hawks[0]));
    app.StepSeconds(0.6);
    EXPECT_FALSE(Active(hawks[0]));
    EXPECT_FALSE(Active(hawks[1]));
}

TEST_F(SpecialShotTest, AHawkReleasedEarlyKeepsNoTimerIntoItsNextFlight) {
    AbsPlayerController* u = Spawn(HERO::BLACKHOLE);
    auto* shot = ArmHole(u, 1, 1);
    shot->Shoot();
    SalvixBullet* hawk = Fired().back();
    app.StepSeconds(1.5);
    pool->ReleaseBullet(hawk, false);  // e.g. off the field
    shot->scaleSize = 2;
    shot->Shoot();
    ASSERT_EQ(Fired().back(), hawk);  // the pool hands the same one out again
    app.StepSeconds(1.0);             // past the first flight's end
    EXPECT_TRUE(Active(hawk));
    EXPECT_NEAR(Scale(hawk).x, 2.0f, 1e-4f);
    app.StepSeconds(1.1);
    EXPECT_FALSE(Active(hawk));
}

// Bullet rows of the tables with classes, fields and nested shots.
class SpecialTableTest : public ShotTest {
  protected:
    void TearDown() override {
        ShotTemplates::Clear();
        engine::Resources::ClearRoot();
        ShotTest::TearDown();
    }
};

TEST_F(SpecialTableTest, CarrierRowsThatCannotFireAreNamedByFileRowAndField) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "shots");
    auto write = [&](const char* file, const char* text) {
        std::ofstream(dir.Path() / "shots" / file) << text;
    };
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
    write("PlayerShots.json", R"({"Patterns": [
        {"Id": "NEST", "Class": "SalvixLinearPlayerShot", "Bullet": "P"},
        {"Id": "HOLE", "Class": "SalvixBlackHoleShot", "Bullet": "Hawk", "Fields": {"spawnBulletPos": [1, 0]}},
        {"Id": "WRONG", "Class": "SalvixBlackHoleShot", "Bullet": "P"}]})");
    write("EnemyShots.json", R"({"Patterns": []})");
    write("Effects.json", R"({"Effects": []})");
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    testing_support::LogCapture log;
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
