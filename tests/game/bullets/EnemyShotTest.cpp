/*
 * Checks the fan shot fired by a test enemy: when its lines leave, how a short last line is cut,
 * which waits use up a delay list, whether an aimed volley hurts a hero, and which element its
 * bullets take. Each test puts a shot on an enemy, changes its fields, calls Shoot, steps the app
 * and then reads the bullets gathered in Fired(). The timing tests need no passes, but the hit
 * test installs them before it fires, because its bullets have to move and strike.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "engine/time/Time.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"

namespace shot_test {
namespace {

class EnemyShotTest : public ShotTest {};

TEST_F(EnemyShotTest, AFanBurstFiresLineAfterLineAndCutsTheLastShort) {
    TestEnemy* e = MakeEnemy({5, 0, 0});
    auto* shot = ArmEnemy<SalvixNwayEnemyShot>(e, 7.0f);
    shot->m_bulletNum = 7;
    // A line is five bullets wide here, so seven make one full line and a second of two. At 0.12 s
    // the second line is still waiting; at 0.37 s it is out.
    shot->m_nextLineDelay = 0.2f;
    shot->Shoot();
    shot->Shoot();  // during a burst: still one burst
    app.StepSeconds(0.12);
    ExpectAngles({180, 190, 170, 200, 160});
    app.StepSeconds(0.25);
    ExpectAngles({180, 190, 170, 200, 160, 180, 190});
    for (SalvixBullet* b : Fired()) {
        EXPECT_EQ(b->idGroup, 1);
        EXPECT_FLOAT_EQ(b->damage, 7.0f);
    }
    EXPECT_GE(Fired()[5]->TimeOffset(), 0);  // the late line's lateness, under a frame
    EXPECT_LT(Fired()[5]->TimeOffset(), 1.0f / 60.0f + 0.001f);
    EXPECT_FALSE(shot->shooting());
}

TEST_F(EnemyShotTest, DelayListsAdvanceOnlyAfterRealWaitsAndEmptyOnesWaitNone) {
    struct Case {
        std::vector<float> delays;
        double after;
        std::size_t fired;
    };
    // Twenty bullets are four lines of five. With {0, 0.5} all four are out by 0.12 s, so the zero
    // entry is used again and the 0.5 is never reached. With {0.2, 0.5} the second line follows
    // after 0.2 s and the third needs 0.5 s more, so 0.4 s sees 10 bullets.
    for (const Case& c : {Case{{0.0f, 0.5f}, 0.12, 20u}, Case{{}, 0.12, 20u}, Case{{0.2f, 0.5f}, 0.4, 10u}}) {
        Fired().clear();
        auto* shot = ArmEnemy<SalvixNwayEnemyShot>(MakeEnemy({5, 0, 0}), 1.0f);
        shot->m_bulletNum = 20;
        shot->m_isUseArrayDelay = true;
        shot->m_arrayDelay = c.delays;
        shot->Shoot();
        app.StepSeconds(c.after);
        EXPECT_EQ(Fired().size(), c.fired) << c.delays.size() << " delays";
    }
}

TEST_F(EnemyShotTest, AVolleyAimedAtTheSquadHitsIt) {
    AbsPlayerController* hero = Spawn(HERO::LISA, 3, {-4, 0, 0});
    Ready(hero);
    const double before = hero->HpCurrent();
    TestEnemy* e = MakeEnemy({4, 0, 0});
    auto* shot = ArmEnemy<SalvixNwayEnemyShot>(e, 5.0f);
    shot->m_centerAngle = 90;  // toward -x
    shot->m_wayNum = 3;
    shot->m_bulletNum = 3;
    shot->m_betweenAngle = 4;
    shot->m_bulletSpeed = 10;
    shot->isHomming = true;
    shot->Init(e, 0);
    InstallPasses();
    shot->Shoot();
    app.StepSeconds(1.5);
    ASSERT_EQ(Fired().size(), 3u);
    EXPECT_FLOAT_EQ(Fired()[0]->GetAngle(), 90);
    EXPECT_LT(hero->HpCurrent(), before);
    EXPECT_EQ(manager->Count(), 0u);  // every bullet hit and went back to the pool
}

TEST_F(EnemyShotTest, TheElementIsTheZonesExceptForTheElementBoss) {
    TestEnemy* boss = MakeEnemy({4, 0, 0});
    boss->ownElement = ELEMENT::FIRE;
    engine::Template::Register("FireBullet", [](engine::GameObject& root) {
        root.AddComponent<Recording<SalvixBulletEnemy>>()->boundObject.size = {0.2f, 0.2f};
    });
    Context::modePlay = MODE_PLAY::ELEMENT_MODE;
    // Added by hand so that the zone flag and the bullet list are in place before Init, which
    // already picks the element and the template.
    auto* shot = boss->gameObject()->AddComponent<SalvixNwayEnemyShot>();
    shot->m_bulletTemplate = engine::Template("EnemyShotBullet");
    shot->isEnemyShootUseBulletByZone = true;
    shot->bullet_Enemy[2] = engine::Template("FireBullet");  // THUNDER, WOOD, FIRE, WATER
    shot->Init(boss, 0);
    EXPECT_EQ(shot->element, ELEMENT::FIRE);
    EXPECT_EQ(shot->m_bulletTemplate.name(), "FireBullet");
    shot->m_bulletNum = shot->m_wayNum = 1;
    shot->Shoot();
    app.StepSeconds(0.12);
    ASSERT_EQ(Fired().size(), 1u);
    EXPECT_EQ(Fired()[0]->element, ELEMENT::FIRE);
    engine::Template::Unregister("FireBullet");
}

}  // namespace
}  // namespace shot_test
