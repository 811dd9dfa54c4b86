/*
 * Fires the player shot patterns from armed units and compares the launched bullets with the
 * expected angles, counts, damage, targets and timing. Arm binds a pattern to a unit, the test
 * then adjusts its fields, and Shoot either launches at once or starts a timed firing that
 * advances as the app is stepped. The recording bullets append themselves to Fired() in launch
 * order, so an index there tells which bullet of which line is meant. That list is shared, so a
 * test that fires several volleys clears it or counts from its earlier size.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/battle/HeroBaseStat.h"
#include "game/bullets/shots/SalvixAgentKShot.h"
#include "game/bullets/shots/SalvixHommingPlayerShot.h"
#include "game/bullets/shots/SalvixJeenShot.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"
#include "game/bullets/shots/SalvixLockOnPlayerShot.h"
#include "game/bullets/shots/SalvixNwayPlayerShot.h"
#include "game/bullets/shots/SalvixRandomAnglePlayerShot.h"
#include "game/bullets/shots/SalvixSinWavePlayerShot.h"
#include "support/LogCapture.h"

namespace shot_test {
namespace {

class PlayerShotTest : public ShotTest {};

TEST_F(PlayerShotTest, FanAnglesAlternateOutwardAndTurnWithTheSide) {
    struct Case {
        int ways, side;
        std::vector<float> want;
    };
    // The fan is centred on 180 in steps of 10. An odd count starts on the centre and goes +10,
    // -10, +20, -20; an even count has no centre bullet and starts half a step off, 175 then 185.
    // Side 1 adds 180: the centre becomes 360 and stays so, while 370 wraps to 10.
    for (const Case& c : {Case{5, 0, {180, 190, 170, 200, 160}}, Case{5, 1, {360, 10, 350, 20, 340}},
                          Case{4, 0, {175, 185, 165, 195}}}) {
        Fired().clear();
        AbsPlayerController* u = Spawn(HERO::LISA);
        SetSide(u, c.side);
        auto* shot = Arm<SalvixNwayPlayerShot>(u);
        shot->m_wayNum = shot->m_bulletNum = c.ways;
        shot->Shoot();  // one full line without a first delay: in the same step
        ExpectAngles(c.want);
    }
}

TEST_F(PlayerShotTest, LinesOfAFanWaitTheirDelaysAndAnEmptyDelayListWaitsNone) {
    AbsPlayerController* u = Spawn(HERO::LISA);
    auto* shot = Arm<SalvixNwayPlayerShot>(u);
    shot->m_bulletNum = 10;  // two lines of five
    shot->Shoot();
    EXPECT_TRUE(Fired().empty());  // the routine's first 0.1 s
    // Each span of 0.12 s is long enough for one wait of 0.1 s but not for two, so one line of
    // five appears per span.
    app.StepSeconds(0.12);
    EXPECT_EQ(Fired().size(), 5u);
    app.StepSeconds(0.12);
    EXPECT_EQ(Fired().size(), 10u);
    EXPECT_FALSE(shot->shooting());

    Fired().clear();
    shot->m_isUseArrayDelay = true;  // with no entries: no wait between lines
    shot->m_bulletNum = 15;
    shot->Shoot();
    // This span covers just the wait before the first line, so all three lines being out shows
    // that nothing was waited between them.
    app.StepSeconds(0.12);
    EXPECT_EQ(Fired().size(), 15u);
}

TEST_F(PlayerShotTest, CriticalAndArmourDrawsFollowTheSeededSource) {
    AbsPlayerController* u = Spawn(HERO::LISA);
    HeroBaseStat& stat = *Model(HERO::LISA).statAll;
    // Set before Arm, since the shot works from its own m_critRate, which it takes from the unit
    // when bound.
    stat.CritRate = 50;
    stat.CritDmg = 150;
    stat.ArmorNegation = 30;
    stat.ExtraDmg = 12;
    auto* shot = Arm<SalvixNwayPlayerShot>(u);
    shot->m_wayNum = shot->m_bulletNum = 5;
    ASSERT_FLOAT_EQ(shot->m_critRate, 50);
    // Seeding again with the same number replays the same draws. The check below must therefore
    // draw exactly as the shots did: for each bullet in launch order, first critical, then armour.
    // One extra draw in between would shift all later ones.
    engine::Random::Seed(77);
    for (int i = 0; i < 4; ++i) shot->Shoot();
    engine::Random::Seed(77);
    int crits = 0, negations = 0;
    for (SalvixBullet* b : Fired()) {
        // The comparison is strict: with a rate of 50 a draw of 49 is critical and a draw of 50 is
        // not.
        const bool crit = 50.0f > static_cast<float>(engine::Random::Range(0, 100));
        const bool negation = 30.0f > static_cast<float>(engine::Random::Range(0, 100));
        EXPECT_FLOAT_EQ(b->critDamage, crit ? 150.0f : 0.0f);
        EXPECT_EQ(b->armorNegation, negation);
        EXPECT_FLOAT_EQ(b->extraDamage, 12);
        crits += crit;
        negations += negation;
    }
    // Four volleys of five make 20 bullets. These bounds make sure that both outcomes really
    // occurred, so the loop did not compare one case alone.
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 20);
    EXPECT_GT(negations, 0);

    // Without a critical chance only the armour draw is made.
    stat.CritRate = 0;
    // Bound again so that the changed rate reaches the shot.
    shot->Init(u, 0);
    Fired().clear();
    engine::Random::Seed(5);
    shot->Shoot();
    engine::Random::Seed(5);
    for (SalvixBullet* b : Fired()) {
        EXPECT_FLOAT_EQ(b->critDamage, 0);
        // One draw per bullet: if the shot still drew for the critical chance, this sequence would
        // fall out of step.
        EXPECT_EQ(b->armorNegation, 30.0f > static_cast<float>(engine::Random::Range(0, 100)));
    }
}

TEST_F(PlayerShotTest, BulletsCarryTheUnitsAttackTimesTheDamageRate) {
    AbsPlayerController* u = Spawn(HERO::LISA);  // ATK 10 x code
    auto* shot = Arm<SalvixLinearPlayerShot>(u, 100.0f, 0.4f);
    shot->m_bulletNum = 1;
    shot->m_angle = 270;
    // The third argument of Arm is the damage rate: an attack of 10 at 0.4 gives bullets of damage
    // 4.
    EXPECT_FLOAT_EQ(shot->m_Damage, u->DPS() * 0.4f);
    shot->Shoot();
    ASSERT_EQ(Fired().size(), 1u);
    EXPECT_FLOAT_EQ(Fired()[0]->damage, u->DPS() * 0.4f);
    EXPECT_FLOAT_EQ(Fired()[0]->GetAngle(), 270);  // straight ahead toward +x
}

TEST_F(PlayerShotTest, HeroVolleysFireInOneStep) {
    AbsPlayerController* u = Spawn(HERO::AGENT_K);
    auto* agentK = Arm<SalvixAgentKShot>(u);
    agentK->m_bulletNum = 10;
    agentK->m_wayNum = 4;
    agentK->m_centerAngle = 270;
    agentK->Init(u, 0);
    agentK->Shoot();
    // Five bullets leave, whatever the 10 and 4 set above: pairs 5 and 15 degrees either side of
    // 270, then one at -25.
    ExpectAngles({265, 275, 255, 285, 245});

    Fired().clear();
    auto* jeen = Arm<SalvixJeenShot>(Spawn(HERO::JEEN));
    jeen->m_bulletNum = 7;
    jeen->Shoot();
    EXPECT_EQ(Fired().size(), 7u);
}

TEST_F(PlayerShotTest, RandomAnglesStayInTheirRangeTurnedByTheSide) {
    for (int side : {0, 1}) {
        Fired().clear();
        AbsPlayerController* u = Spawn(HERO::MAKI);
        SetSide(u, side);
        auto* shot = Arm<SalvixRandomAnglePlayerShot>(u);
        shot->angleRangle = {250, 290};
        shot->m_bulletNum = 20;
        shot->m_betweenDelay = 0;
        shot->Shoot();
        // With no delay between bullets a single step is enough for all twenty.
        app.Step();
        ASSERT_EQ(Fired().size(), 20u);
        for (float a : Angles()) {
            // Side 1 turns the range by half a circle: 250..290 becomes 70..110.
            EXPECT_GE(a, side == 0 ? 250 : 70);
            EXPECT_LE(a, side == 0 ? 290 : 110);
        }
    }
}

TEST_F(PlayerShotTest, SineWaveLinesCarryTheirLateness) {
    auto* shot = Arm<SalvixSinWavePlayerShot>(Spawn(HERO::WANDA));
    shot->m_bulletNum = 8;
    shot->m_wayNum = 4;
    shot->m_nextLineDelay = 0.1f;
    shot->Shoot();
    app.StepSeconds(0.5);
    ASSERT_EQ(Fired().size(), 8u);
    EXPECT_FLOAT_EQ(Fired()[0]->TimeOffset(), 0);
    EXPECT_TRUE(Fired()[0]->IsWave());
    // Bullet 4 opens the second line. Its 0.1 s wait ends somewhere inside a frame, and the
    // overshoot, less than one frame of 1/60 s, is handed to the bullet as its time offset.
    EXPECT_GE(Fired()[4]->TimeOffset(), 0);
    EXPECT_LT(Fired()[4]->TimeOffset(), 1.0f / 60.0f + 0.001f);
}

TEST_F(PlayerShotTest, CountsOrSpeedNotSetFireNothingWithAWarning) {
    auto* shot = Arm<SalvixNwayPlayerShot>(Spawn(HERO::LISA));
    shot->m_wayNum = 0;
    testing_support::LogCapture log;
    shot->Shoot();
    // Long enough to outlast a first delay, so an empty list means that no firing was started.
    app.StepSeconds(0.3);
    EXPECT_TRUE(Fired().empty());
    EXPECT_TRUE(log.Contains("Cannot shot because BulletNum or BulletSpeed or WayNum is not set."));
}

TEST_F(PlayerShotTest, WithoutABulletTemplateNothingIsFiredAndTheGuardClears) {
    auto* shot = Arm<SalvixLinearPlayerShot>(Spawn(HERO::LISA));
    shot->m_bulletTemplate = engine::Template();
    shot->m_bulletNum = 3;
    shot->Shoot();
    // The firing has to run to its end although no request yields a bullet; otherwise shooting()
    // would stay true.
    app.StepSeconds(0.5);
    EXPECT_TRUE(Fired().empty());
    EXPECT_FALSE(shot->shooting());
}

TEST_F(PlayerShotTest, LockOnAimsEveryBulletAtTheTargetWhereItIsThen) {
    TestEnemy* e = MakeEnemy({5, 0, 0});
    auto* shot = Arm<SalvixLockOnPlayerShot>(Spawn(HERO::V, 3));  // at the origin, never attacking by itself
    shot->m_bulletNum = 2;
    shot->m_betweenDelay = 0.2f;
    shot->Shoot();
    app.StepSeconds(0.12);
    ASSERT_EQ(Fired().size(), 1u);
    e->transform()->SetPosition({0, 5, 0});  // straight up: heading 0
    // The second bullet is due 0.2 s after the first, so it leaves in this span, after the target
    // has moved.
    app.StepSeconds(0.25);
    ExpectAngles({-90, 0});  // headings from the muzzle, in -360..0: -90 is along +x
    EXPECT_GE(Fired()[1]->TimeOffset(), 0);
}

TEST_F(PlayerShotTest, HomingKeepsItsTargetUntilItDiesUnlessAskedForEveryBullet) {
    TestEnemy* first = MakeEnemy({5, 0, 0});
    TestEnemy* second = MakeEnemy({5, 2, 0});
    auto* shot = Arm<SalvixHommingPlayerShot>(Spawn(HERO::MIDORI));
    shot->m_bulletNum = 1;
    shot->isChangeTargetOnShot = false;
    shot->Shoot();
    EXPECT_EQ(shot->target.get(), first);
    EXPECT_EQ(Fired()[0]->HommingTarget(), first->transform());
    // The first enemy is off the list but still alive, which separates keeping a target from
    // finding it again.
    opponents->erase(opponents->begin());  // the finder would now pick the second
    shot->Shoot();
    EXPECT_EQ(shot->target.get(), first);
    // A dead target is what triggers a new search, and the list now offers the second enemy.
    first->hp = 0;
    shot->Shoot();
    EXPECT_EQ(shot->target.get(), second);
}

TEST_F(PlayerShotTest, DisablingAShotEndsItsFiringAndALaterShootStartsAfresh) {
    AbsPlayerController* u = Spawn(HERO::LISA);
    auto* shot = Arm<SalvixLinearPlayerShot>(u);
    shot->m_bulletNum = 5;
    shot->m_betweenDelay = 0.1f;
    shot->Shoot();
    // Five bullets 0.1 s apart need at least 0.4 s, so the firing is cut off midway.
    app.StepSeconds(0.15);
    EXPECT_TRUE(shot->shooting());
    const std::size_t fired = Fired().size();
    shot->SetEnabled(false);
    EXPECT_FALSE(shot->shooting());
    shot->SetEnabled(true);
    app.StepSeconds(0.5);
    EXPECT_EQ(Fired().size(), fired);  // the firing stopped
    shot->Shoot();
    app.StepSeconds(0.5);
    // A full set of five, not the remainder of the interrupted one.
    EXPECT_EQ(Fired().size(), fired + 5);
}

}  // namespace
}  // namespace shot_test
