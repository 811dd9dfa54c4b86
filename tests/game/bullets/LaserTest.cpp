/*
 * Fires player and enemy beams over a small field and checks when they strike, whom they strike
 * and how far their lines reach. A test places a hero and targets, arms the hero with a beam, sets
 * its options, calls Shoot and then steps the app. Hits are read from each target's log, and the
 * drawn length from the line's two end points. The last test covers the fade of a lightning
 * effect, which needs no beam.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/PlayerParameter.h"
#include "game/battle/fx/LightningFade.h"
#include "game/bullets/shots/LaserEnemy.h"
#include "game/bullets/shots/LaserPlayer.h"
#include "game/bullets/shots/SalvixLaserPlayerShot.h"

namespace shot_test {
namespace {

// A small fixed field: a hero at the origin with its beam along +x.
class LaserTest : public ShotTest {
  protected:
    AbsPlayerController* Hero(engine::Vector3 at = {}, int sideOf = 0, HERO code = HERO::LISA) {
        AbsPlayerController* h = Spawn(code, 3, at);
        if (sideOf != 0) SetSide(h, sideOf);
        Ready(h);
        return h;
    }
    template <typename S>
    S* Beam(AbsPlayerController* hero) {
        // The damage is set after Arm, so 4 is the value the hits are expected to carry.
        S* s = Arm<S>(hero, 100.0f, 1.0f);
        s->m_Damage = 4.0f;
        return s;
    }
    static std::vector<double> Times(const TestEnemy* e, double t0) {
        std::vector<double> t;
        for (const auto& h : e->log) t.push_back(h.time - t0);
        return t;
    }
    // Gives 0 when both points coincide, which is how the tests tell that a line is no longer
    // drawn.
    static float Reach(const engine::LineRenderer* line) {
        return (line->GetPosition(1) - line->GetPosition(0)).magnitude();
    }
};

TEST_F(LaserTest, ABeamTicksEveryFireRateAndEndsJustPastTheUnitItStrikes) {
    TestEnemy* near = MakeEnemy({5, 0, 0});
    TestEnemy* behind = MakeEnemy({8, 0, 0});
    auto* laser = Beam<LaserPlayer>(Hero());
    laser->angle = 0;
    const double t0 = engine::Time::timeSinceLevelLoad();
    laser->Shoot();
    app.StepSeconds(1.2);
    const std::vector<double> t = Times(near, t0);
    ASSERT_EQ(t.size(), 3u);
    const double frame = 1.0 / 60;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t[i], 0.5 * i + frame, frame + 1e-3) << "tick " << i;
    EXPECT_TRUE(behind->log.empty());  // not piercing: the first unit holds the beam
    EXPECT_NEAR(Reach(laser->leftLine), 5.05f, 1e-4f);
    EXPECT_FLOAT_EQ(near->log[0].atk, 4.0f);
    app.StepSeconds(2.0);  // the beam ends after its 3 s
    EXPECT_FALSE(laser->isShooting);
    EXPECT_FLOAT_EQ(Reach(laser->leftLine), 0.0f);
    EXPECT_EQ(near->log.size(), 6u);  // 0, 0.5, ... 2.5
}

// The first strike falls within two frames. After 0.4 s more, about 0.43 s in all, the next is not
// due; another 0.15 s passes the 0.5 s mark. The line keeps its full 15 because piercing does not
// shorten it.
TEST_F(LaserTest, APiercingBeamStrikesEveryUnitInOneFrameThenWaitsItsFireRate) {
    std::vector<TestEnemy*> line = {MakeEnemy({3, 0, 0}), MakeEnemy({6, 0, 0}), MakeEnemy({9, 0, 0})};
    auto* laser = Beam<LaserPlayer>(Hero());
    laser->angle = 0;
    laser->isPiercing = true;
    laser->Shoot();
    app.StepFrames(2);
    for (TestEnemy* e : line) {
        ASSERT_EQ(e->log.size(), 1u);
        EXPECT_EQ(e->log[0].time, line[0]->log[0].time);
    }
    app.StepSeconds(0.4);
    for (TestEnemy* e : line) EXPECT_EQ(e->log.size(), 1u);
    app.StepSeconds(0.15);
    for (TestEnemy* e : line) EXPECT_EQ(e->log.size(), 2u);
    EXPECT_FLOAT_EQ(Reach(laser->leftLine), 15.0f);
}

// The walls are on the enemy layer but carry no unit. The 0.7 s wait is longer than the 0.5 s fire
// rate: had a wall used up the tick at 0.5, the late unit would not be struck until 1.0 instead of
// in the next frame.
TEST_F(LaserTest, ABeamOverCollidersWithoutUnitsPassesAndStrikesTheFirstUnitAtOnce) {
    for (float x : {2.0f, 3.0f}) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({x, 0, 0});
        wall->SetLayer(UnitLayers::Enemy);
        wall->AddComponent<engine::BoxCollider2D>();
    }
    for (bool piercing : {true, false}) {
        SCOPED_TRACE(piercing);
        auto* laser = Beam<LaserPlayer>(Hero());
        laser->angle = 0;
        laser->isPiercing = piercing;
        laser->Shoot();
        app.StepSeconds(0.7);  // frames over the walls alone come back, striking nothing
        EXPECT_FLOAT_EQ(Reach(laser->leftLine), 15.0f);
        TestEnemy* late = MakeEnemy({6, 0, 0});
        app.StepFrames(1);
        EXPECT_EQ(late->log.size(), 1u);  // the tick was kept for it
        laser->StopShot();
        engine::Object::DestroyImmediate(late->gameObject());
    }
}

// The three samples fall in the three phases: 0.3 s with the warning shown, 0.7 s with neither
// line, and 1.1 s with the beam firing.
TEST_F(LaserTest, TheWarningLineShowsHalfASecondThenNothingThenTheBeam) {
    MakeEnemy({5, 0, 0});
    auto* laser = Beam<LaserPlayer>(Hero());
    laser->angle = 0;
    laser->isAlert = true;
    laser->Shoot();
    app.StepSeconds(0.3);
    EXPECT_TRUE(laser->isShowAlert);
    EXPECT_FLOAT_EQ(Reach(laser->alertLine), 15.0f);
    EXPECT_FALSE(laser->isShooting);
    app.StepSeconds(0.4);  // 0.7 s
    EXPECT_FALSE(laser->isShowAlert);
    EXPECT_FLOAT_EQ(Reach(laser->alertLine), 0.0f);
    EXPECT_FALSE(laser->isShooting);
    app.StepSeconds(0.4);  // 1.1 s
    EXPECT_TRUE(laser->isShooting);
    EXPECT_NEAR(Reach(laser->leftLine), 5.05f, 1e-4f);
}

// Both units stand on the 225 degree diagonal with the mate nearer, so a hit on the opponent shows
// that the beam neither strikes its own side nor stops there.
TEST_F(LaserTest, ASideOneBeamStartsAt225SweepsOnItsSideAndStrikesOnlySideZero) {
    Context::modePlay = MODE_PLAY::TRAINING_MODE;  // both teams stand on the squad's layers
    AbsPlayerController* shooter = Hero({0, 0, 0}, 1);
    TestEnemy* mate = MakeEnemy({-1.5f, -1.5f, 0}, 100, 1);
    mate->gameObject()->SetLayer(UnitLayers::Hero);
    TestEnemy* opponent = MakeEnemy({-3, -3, 0}, 100, 0);
    auto* laser = Beam<LaserPlayer>(shooter);
    laser->isRotate = true;
    laser->Shoot();
    EXPECT_FLOAT_EQ(laser->cacheAngle, 225);
    app.StepSeconds(0.2);
    EXPECT_TRUE(mate->log.empty());
    ASSERT_EQ(opponent->log.size(), 1u);
    EXPECT_EQ(opponent->log[0].shooter, HERO::LISA);
    EXPECT_EQ(opponent->log[0].shooterId, shooter->gameObject()->GetInstanceID());  // for the duel's tallies
    // At 2 s the 1 s delay and half of the 2 s sweep are over: 225 plus half of 45 is 247.5. By
    // 3.2 s the sweep has ended at 270.
    app.StepSeconds(1.0 + 1.0 - 0.2);  // the sweep's delay and half of it
    EXPECT_NEAR(laser->cacheAngle, 247.5f, 1.0f);
    app.StepSeconds(1.2);
    EXPECT_NEAR(laser->cacheAngle, 270.0f, 1e-3f);
}

// Ticks 0.1 s apart would leave room for more than ten in 1.2 s, so the exact count shows that the
// beam stops by itself.
TEST_F(LaserTest, ABoxCastBeamTicksTenTimesOnTheOtherSideAndNeverOnItsOwn) {
    Context::modePlay = MODE_PLAY::TRAINING_MODE;
    AbsPlayerController* shooter = Hero();
    TestEnemy* mate = MakeEnemy({4, 0, 0}, 100, 0);
    TestEnemy* inBox = MakeEnemy({7, 0.5f, 0}, 100, 1);    // its lower edge at 0: inside the 0.1 high box
    TestEnemy* outside = MakeEnemy({9, 0.6f, 0}, 100, 1);  // lower edge 0.1: just clear of it
    inBox->gameObject()->SetLayer(UnitLayers::Novice);
    outside->gameObject()->SetLayer(UnitLayers::Hero);
    auto* laser = Beam<SalvixLaserPlayerShot>(shooter);
    laser->Shoot();
    app.StepSeconds(1.2);
    EXPECT_TRUE(mate->log.empty());
    EXPECT_TRUE(outside->log.empty());
    ASSERT_EQ(inBox->log.size(), 10u);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_NEAR(inBox->log[i].time - inBox->log[i - 1].time, 0.1, 0.02);
    EXPECT_EQ(inBox->log[0].shooterId, shooter->gameObject()->GetInstanceID());
}

TEST_F(LaserTest, PlayerBeamsRollTheUnitsLiveStatsAndEnemyBeamsNeverDo) {
    AbsPlayerController* hero = Hero();
    HeroBaseStat& stats = *hero->playerParameter->statAll;
    // Rates of 100 make each roll certain, so the test needs no seed.
    stats.CritRate = 100;
    stats.CritDmg = 150;
    stats.ArmorNegation = 100;
    stats.ExtraDmg = 20;
    TestEnemy* target = MakeEnemy({5, 0, 0});
    auto* laser = Beam<LaserPlayer>(hero);
    laser->angle = 0;
    laser->Shoot();
    app.StepFrames(2);
    ASSERT_EQ(target->log.size(), 1u);
    EXPECT_TRUE(target->log[0].armorNegation);
    EXPECT_FLOAT_EQ(target->log[0].critDmg, 150);
    EXPECT_FLOAT_EQ(target->log[0].extraDmg, 20);
    // Stopped so that the target's log stays at one hit. The target then stands between the boss
    // and the squad unit, and the count checked below shows that the boss's piercing beam passed
    // it.
    laser->StopShot();

    TestEnemy* boss = MakeEnemy({8, 0, 0});
    TestEnemy* squad = MakeEnemy({2, 0, 0}, 100, 0);
    auto* beam = ArmEnemy<LaserEnemy>(boss, 9.0f);
    beam->angle = 180;  // as authored: enemies are not turned
    beam->isPiercing = true;
    beam->withDemoLine = true;
    beam->Init(boss, 0);
    beam->Shoot();
    app.StepSeconds(0.6);
    ASSERT_EQ(squad->log.size(), 2u);
    for (const auto& h : squad->log) {
        EXPECT_FLOAT_EQ(h.atk, 9.0f);
        EXPECT_FALSE(h.armorNegation);
        EXPECT_FLOAT_EQ(h.critDmg, 0);
        EXPECT_FLOAT_EQ(h.extraDmg, 0);
        EXPECT_EQ(h.shooterId, 0);
    }
    EXPECT_TRUE(target->log.size() == 1u);  // its own side is never struck
    EXPECT_FLOAT_EQ(Reach(beam->lrDemo), 15.0f);
    app.StepSeconds(2.6);
    EXPECT_FALSE(beam->isShooting);
}

TEST_F(LaserTest, LightningFadeHoldsThenFadesLinearlyThenRemovesItsEffect) {
    engine::GameObject* fx = engine::GameObject::Create("Bolt");
    auto* line = fx->AddComponent<engine::LineRenderer>();
    line->SetColorGradient(engine::Gradient::TwoColors({0.6f, 0.2f, 1, 0.3f}, {0.6f, 0.2f, 1, 0.3f}));
    // Kept inactive while the component is added, so that its times and line list are set before
    // it starts on activation.
    fx->SetActive(false);
    auto* fade = fx->AddComponent<LightningFade>();
    fade->timeOut = 0.5f;
    fade->timeFade = 0.25f;
    fade->lineRenderers = {line};
    fx->SetActive(true);
    EXPECT_FLOAT_EQ(line->startColor().a, 1.0f);  // opaque from the start
    EXPECT_FLOAT_EQ(line->endColor().g, 0.2f);    // colour keys kept
    app.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(line->endColor().a, 1.0f);
    // 0.13 s into a 0.25 s fade leaves an alpha of about 0.48, within the 0.08 allowed around a
    // half.
    app.StepSeconds(0.18);  // 0.63 s: half way through the fade
    EXPECT_NEAR(line->startColor().a, 0.5f, 0.08f);
    EXPECT_TRUE(fx->activeSelf());
    app.StepSeconds(0.15);
    EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
}  // namespace shot_test
