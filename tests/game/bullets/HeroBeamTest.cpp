#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ShotFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/AbsPlayerMusicController.h"
#include "game/battle/UnitTemplate.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/JoyAttackController.h"
#include "game/bullets/shots/MonkAttackController.h"
#include "game/bullets/shots/SalvixMonkShot.h"
#include "game/bullets/shots/SalvixToraShot.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace shot_test {
namespace {

constexpr float kStep = 0.02f;  // one fixed step a frame

// Heroes built from their authored templates (MONK's controller and beam,
// JOY's muzzles) and a held laser on a fixture unit.
class HeroBeamTest : public AuthoredShotTest {
  protected:
    void SetUp() override {
        AuthoredShotTest::SetUp();
        ASSERT_TRUE(ShotTemplates::RegisterAll());
        InstallPasses();
    }

    AbsPlayerController* Build(HERO code, int star = 4) {
        const std::string name = "Hero_" + std::string(EnumName(code));
        EXPECT_TRUE(UnitTemplates::Ensure(name)) << name;
        Model(code).star = star;
        auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
        unit->InitFirst(EnumToInt(code));
        unit->Init(&side, false);
        Ready(unit);
        unit->Competitor = opponents;
        return unit;
    }
    static SalvixMonkShot* Beam(AbsPlayerController* u) {
        return static_cast<SalvixMonkShot*>(
            static_cast<MonkAttackController*>(u->attackController)->lsWave[0].wave);
    }
    static bool Shooting(AbsPlayerController* u) {
        return static_cast<AbsAttackPlayerController*>(u->attackController)->_isAttacking;
    }
};

TEST_F(HeroBeamTest, MonksBeamFollowsItsTargetFadesBetweenTargetsAndStrikesThroughItsBullets) {
    TestEnemy* first = MakeEnemy({4, 0, 0}, 1e6);
    AbsPlayerController* u = Build(HERO::MONK);
    auto* controller = dynamic_cast<MonkAttackController*>(u->attackController);
    ASSERT_NE(controller, nullptr);
    SalvixMonkShot* beam = Beam(u);
    ASSERT_NE(beam, nullptr);
    app.StepSeconds(1.0, kStep);  // past its entry, and a fade
    EXPECT_TRUE(controller->_isEnableLaser);
    EXPECT_TRUE(controller->_isAttacking);
    EXPECT_TRUE(beam->lineRender->gameObject()->activeSelf());
    EXPECT_NEAR(beam->BeamAlpha(), 1.0f, 1e-4f);
    EXPECT_EQ(beam->_target.get(), first);
    EXPECT_NEAR(beam->lineRender->GetPosition(1).x, 4.0f, 1e-4f);
    EXPECT_GT(first->hits, 0);  // the bullets it placed on the target struck it

    // The target dies: the beam collapses onto the shot and fades out once;
    // no bullet is placed while nothing is found.
    first->hp = 0;
    app.StepFrames(20, kStep);
    EXPECT_TRUE(beam->_isChangeTarget);
    EXPECT_NEAR(beam->BeamAlpha(), 0.0f, 1e-4f);
    EXPECT_EQ(beam->lineRender->GetPosition(0).x, beam->lineRender->GetPosition(1).x);
    EXPECT_EQ(manager->Count(), 0u);  // nothing placed while nothing is found

    // A new target: the beam fades in on it.
    TestEnemy* second = MakeEnemy({6, 1, 0}, 1e6);
    app.StepFrames(1, kStep);
    app.StepFrames(20, kStep);
    EXPECT_FALSE(beam->_isChangeTarget);
    EXPECT_EQ(beam->_target.get(), second);
    EXPECT_NEAR(beam->BeamAlpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(beam->lineRender->GetPosition(1).x, 6.0f, 1e-4f);
    EXPECT_GT(second->hits, 0);
}

TEST_F(HeroBeamTest, MonksBeamsGoOffWithoutOpponentsAndComeBackWithThem) {
    TestEnemy* e = MakeEnemy({4, 0, 0}, 1e6);
    AbsPlayerController* u = Build(HERO::MONK);
    auto* controller = static_cast<MonkAttackController*>(u->attackController);
    SalvixMonkShot* beam = Beam(u);
    app.StepSeconds(0.5, kStep);
    ASSERT_TRUE(controller->_isEnableLaser);
    opponents->clear();
    app.StepFrames(1, kStep);
    EXPECT_FALSE(controller->_isEnableLaser);
    EXPECT_FALSE(beam->_isAttacking);
    EXPECT_FALSE(Shooting(u));
    EXPECT_FALSE(beam->lineRender->gameObject()->activeSelf());
    if (u->musicController->isLoaded) {
        EXPECT_FALSE(u->GetComponent<engine::AudioSource>()->isPlaying());
    }
    opponents->push_back(e);
    app.StepFrames(1, kStep);
    EXPECT_TRUE(controller->_isEnableLaser);
    EXPECT_TRUE(Shooting(u));
    // Dead: off as well.
    u->AutoDie();
    app.StepFrames(1, kStep);
    EXPECT_FALSE(controller->_isEnableLaser);
    EXPECT_FALSE(Shooting(u));
}

TEST_F(HeroBeamTest, JoysAttackLoopGrowsOneMuzzleInAtATimeAndTurnsBothOff) {
    MakeEnemy({4, 0, 0}, 1e6);
    AbsPlayerController* u = Build(HERO::JOY);
    auto* joy = dynamic_cast<JoyAttackController*>(u->attackController);
    ASSERT_NE(joy, nullptr);
    ASSERT_EQ(joy->muzzles.size(), 2u);
    // Driven by the animation's events while the unit attacks.
    app.StepSeconds(0.5, kStep);
    ASSERT_TRUE(Shooting(u));
    ASSERT_TRUE(u->GetComponentInChildren<engine::Animator>()->GetBool("Shoot"));
    EXPECT_TRUE(joy->muzzles[0]->activeSelf() || joy->muzzles[1]->activeSelf());
    app.StepSeconds(1.0, kStep);  // past a loop end's DisableMuzzle and the next loop's start

    // By hand: the one not showing is picked and grows to muzzlesScale.
    joy->DisableMuzzle();
    EXPECT_FALSE(joy->muzzles[0]->activeSelf());
    EXPECT_FALSE(joy->muzzles[1]->activeSelf());
    joy->ActiveMuzzle();
    EXPECT_TRUE(joy->muzzles[0]->activeSelf());
    EXPECT_FLOAT_EQ(joy->muzzles[0]->transform()->localScale().x, 0.0f);
    joy->ActiveMuzzle();
    EXPECT_TRUE(joy->muzzles[1]->activeSelf());
    joy->_isDisabledMuzzle = true;
    joy->DisableMuzzle();
    EXPECT_TRUE(joy->muzzles[0]->activeSelf());
    for (int i = 0; i < 20; ++i) app.Step(kStep);
    EXPECT_NEAR(joy->muzzles[0]->transform()->localScale().x, joy->muzzlesScale, 1e-5f);
}

TEST_F(HeroBeamTest, TemplatesNamingAControllerTheirAttacksDoNotFitAreRefusedNamingTheField) {
    testing_support::TempDir dir;
    std::filesystem::copy(SourceDir() / "assets/shots", dir.Path() / "shots");
    std::filesystem::create_directories(dir.Path() / "units");
    nlohmann::json monk = nlohmann::json::parse(std::ifstream(SourceDir() / "assets/units/Hero_MONK.json"));
    const nlohmann::json lisaAttacks =
        nlohmann::json::parse(std::ifstream(SourceDir() / "assets/units/Hero_LISA.json"))["Attacks"];
    struct Case {
        const char* name;
        nlohmann::json controller;
        bool lisaAttacks;
        const char* fault;  // nullptr: it loads quietly
        bool refused;
    };
    const Case cases[] = {
        {"Hero_A", {{"Class", "MonkAttackController"}}, false, nullptr, false},
        {"Hero_B", {{"Class", "MonkAttackController"}}, true, "is no SalvixMonkShot", true},
        {"Hero_C", {{"Class", "NoSuchController"}}, false, "is no attack controller", true},
        {"Hero_D",
         {{"Class", "JoyAttackController"}, {"MuzzleSprite", "X"}, {"MuzzleSize", 3}},
         true,
         "AttackController.MuzzleSize",
         true},
        // An unknown key is named and passed over.
        {"Hero_E",
         {{"Class", "JoyAttackController"}, {"MuzzleSprite", "X"}, {"Colour", 1}},
         true,
         "Colour",
         false},
    };
    for (const Case& c : cases) {
        nlohmann::json unit = monk;
        unit["Name"] = c.name;
        unit["AttackController"] = c.controller;
        if (c.lisaAttacks) unit["Attacks"] = lisaAttacks;
        std::ofstream(dir.Path() / "units" / (std::string(c.name) + ".json")) << unit.dump();
    }
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        const UnitTemplate* t = UnitTemplates::Get(c.name);
        EXPECT_EQ(t == nullptr, c.refused);
        if (c.fault) {
            EXPECT_TRUE(
                log.Contains(c.refused ? engine::LogLevel::Error : engine::LogLevel::Warning, c.fault))
                << c.fault;
        } else {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->AttackController, "MonkAttackController");
            EXPECT_TRUE(log.Messages().empty());
        }
    }
}
// The held laser on a fixture unit, shot once per fixed step as its
// attack timer does.
class ToraTest : public ShotTest {
  protected:
    SalvixToraShot* ArmTora(AbsPlayerController* u, float cooldown = 0.2f) {
        Ready(u);
        auto* shot = Arm<SalvixToraShot>(u, kStep * 0.5f);
        shot->attackCooldown = cooldown;
        shot->m_Damage = 5;
        return shot;
    }
};

TEST_F(ToraTest, TheLaserStrikesTheNearestLiveOpponentEveryCooldownAndAtOnceOnANewTarget) {
    TestEnemy* a = MakeEnemy({3, 0, 0}, 1e6);
    TestEnemy* b = MakeEnemy({-3, 0, 0}, 1e6);  // as near: the first listed wins
    TestEnemy* dead = MakeEnemy({1, 0, 0}, 0);
    AbsPlayerController* u = Spawn(HERO::IRIS);
    ArmTora(u);
    app.StepSeconds(0.5, kStep);  // past its entry
    ASSERT_GT(a->hits, 0);
    app.StepFrames(50, kStep);  // one second of shots, one each step
    ASSERT_GE(a->log.size(), 4u);
    for (std::size_t i = 1; i < a->log.size(); ++i) {
        const double gap = a->log[i].time - a->log[i - 1].time;
        EXPECT_GE(gap, 0.2 - 1e-4) << i;  // a cooldown of shots, counted as they come
        EXPECT_LE(gap, 0.2 + 2 * kStep + 1e-4) << i;
    }
    EXPECT_EQ(dead->hits, 0);
    EXPECT_EQ(b->hits, 0);
    ASSERT_FALSE(a->log.empty());
    EXPECT_EQ(a->log[0].shooterId, u->gameObject()->GetInstanceID());  // counted in the duel's tallies
    // A switches away: the new target is struck on the next step.
    a->hp = 0;
    app.StepFrames(1, kStep);
    EXPECT_EQ(b->hits, 1);
}

TEST_F(ToraTest, TheMuzzleBobsWithinItsRangeAndHidesWithTheLaserWhenShotsStop) {
    MakeEnemy({3, 0, 0}, 1e6);
    AbsPlayerController* u = Spawn(HERO::IRIS);
    auto* shot = ArmTora(u);
    shot->muzzleOffsetRange = 1;
    shot->muzzleMoveSpeed = 1;
    app.StepSeconds(0.5, kStep);  // past its entry
    const float base = u->interfaceController->PositionAttack()[0]->position().y;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 300; ++i) {
        app.Step(kStep);
        ASSERT_TRUE(shot->muzzle);
        const float y = shot->muzzle->transform()->position().y - base;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(high, 1.0f, 0.03f);
    EXPECT_NEAR(low, -1.0f, 0.03f);
    EXPECT_TRUE(shot->muzzle->activeSelf());
    EXPECT_NE(shot->laser->GetPosition(1).x, 0.0f);
    // No opponents: muzzle and laser hidden, the cooldown cleared.
    opponents->clear();
    app.StepFrames(2, kStep);
    EXPECT_FALSE(shot->muzzle->activeSelf());
    EXPECT_EQ(shot->laser->GetPosition(1).x, 0.0f);
    EXPECT_FLOAT_EQ(shot->attackCooldownLeft, 0.0f);
}

}  // namespace
}  // namespace shot_test
