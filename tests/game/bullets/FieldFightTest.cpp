/*
 * Lets heroes and enemies shoot at each other through the installed passes and checks who is left.
 * Fight arms both sides, steps the app until one side is dead or 120 s have gone by, and returns
 * an Outcome. The two tests differ in nothing but the attack and damage they pass in, so each
 * result follows from those two numbers.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "game/battle/HeroBaseStat.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"
#include "game/bullets/shots/SalvixNwayPlayerShot.h"

namespace shot_test {
namespace {

// A field of three heroes on the left and three enemies on the right that
// fight by bullets alone, through the whole pipeline, until one side is dead.
class FieldFightTest : public ShotTest {
  protected:
    // The state of both sides when the loop ended. Both flags are true if the time ran out with
    // survivors on each side, and then either test fails.
    struct Outcome {
        bool squadAlive = false;
        bool enemiesAlive = false;
        double seconds = 0;
    };

    Outcome Fight(float heroAttack, float enemyDamage) {
        InstallPasses();
        std::vector<AbsPlayerController*> squad;
        for (HERO code : {HERO::LISA, HERO::GON, HERO::JEEN}) {
            Model(code).statAll->ATK = heroAttack;
            // The squad's size before the push gives the row: y is -2, 0 and 2 for the three
            // heroes, level with the enemies' rows below.
            AbsPlayerController* u = Spawn(code, 0, {-6, -2.0f + 2.0f * static_cast<float>(squad.size()), 0});
            auto* shot = Arm<SalvixNwayPlayerShot>(u, 0.5f, 1.0f);
            shot->m_wayNum = shot->m_bulletNum = 3;
            shot->m_centerAngle = 270;
            shot->m_betweenAngle = 3;
            shot->m_bulletSpeed = 12;
            shot->isHomming = true;
            shot->typeFindEnemy = TYPE_FIND_ENEMY::NEAREST;
            shot->Init(u, 0);
            squad.push_back(u);
        }
        std::vector<TestEnemy*> foes;
        for (int i = 0; i < 3; ++i) {
            TestEnemy* e = MakeEnemy({6, -2.0f + 2.0f * static_cast<float>(i), 0}, 200.0);
            auto* shot = ArmEnemy<SalvixNwayEnemyShot>(e, enemyDamage);
            shot->m_centerAngle = 90;
            shot->m_wayNum = shot->m_bulletNum = 1;
            shot->m_bulletSpeed = 8;
            shot->isHomming = true;
            shot->m_timeHomming = 3;
            shot->speedHomming = 360;
            shot->Init(e, 0);
            e->attack = shot;
            e->every = 0.5f;
            foes.push_back(e);
        }
        // Generic because the squad and the foes are vectors of different pointer types.
        auto anyAlive = [](const auto& units) {
            for (const auto* u : units)
                if (!u->IsDie()) return true;
            return false;
        };
        Outcome o;
        // Seconds are counted in steps of 0.25 s, so the reported time may be up to a quarter of a
        // second after the last death.
        while (anyAlive(squad) && anyAlive(foes) && o.seconds < 120) {
            app.StepSeconds(0.25);
            o.seconds += 0.25;
        }
        o.squadAlive = anyAlive(squad);
        o.enemiesAlive = anyAlive(foes);
        return o;
    }
};

TEST_F(FieldFightTest, AStrongSquadShootsEveryEnemyDown) {
    Outcome o = Fight(20.0f, 5.0f);
    EXPECT_TRUE(o.squadAlive);
    EXPECT_FALSE(o.enemiesAlive) << "after " << o.seconds << " s";
    // Each enemy must have been struck by something, so a death without a hit would not pass.
    for (IObject* e : enemies) EXPECT_GT(static_cast<TestEnemy*>(e)->hits, 0);
}

TEST_F(FieldFightTest, AWeakenedSquadIsShotDown) {
    Outcome o = Fight(0.5f, 40.0f);
    EXPECT_FALSE(o.squadAlive) << "after " << o.seconds << " s";
    EXPECT_TRUE(o.enemiesAlive);
}

}  // namespace
}  // namespace shot_test
