/*
 * Builds the attack preview scene, steps game time and watches its dummies, hero and bullets. A
 * test sets the requested hero and star, builds the scene, and calls OnChangeHero on the spawner
 * to bring the hero in; until then there are only dummies. The bullet manager is a shared instance
 * whose pass list the scene replaces, so the fixture installs a known list beforehand and a test
 * checks that it returns. The last test needs no scene and checks which hero names and stars a
 * request accepts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "game/battle/AbsAttackPlayerController.h"
#include "game/battle/AbsEnemyController.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/HeroBaseStat.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/modes/preview/AttackPatternSpawner.h"
#include "game/modes/preview/AttackPreviewScene.h"
#include "game/modes/preview/BulletUpdateInAttackPattern.h"
#include "game/ui/UIPanel.h"
#include "tests/game/modes/ModeSceneFixture.h"

namespace {

// The preview scene on the shipped tables and hero templates: the spawner,
// its dummies and its pass list, over a main field's list installed first.
class AttackPreviewTest : public ModeSceneTest {
  protected:
    void SetUp() override {
        ModeSceneTest::SetUp();
        // Kept as a member so tests can tell this list from the preview's own and recognise it
        // when it is put back.
        mainList = {std::make_shared<BulletMoveManager>()};
        SalvixBulletManager::Instance()->SetListUpdate(mainList);
    }
    // The request goes through static fields that must be set before Build. The single step gives
    // the spawner its first frame, but no hero is asked for yet.
    void Open(HERO hero, int star) {
        AttackPreviewScene::requestedHero = hero;
        AttackPreviewScene::requestedStar = star;
        spawner = AttackPreviewScene::Build(camera);
        app.Step();
    }
    std::vector<AbsEnemyController*> Dummies() const {
        std::vector<AbsEnemyController*> out;
        // An entry of another type becomes null here rather than being dropped, so the result
        // keeps the size and order of listEnemy.
        for (auto& e : *spawner->listEnemy) out.push_back(dynamic_cast<AbsEnemyController*>(e.get()));
        return out;
    }
    // Steps `seconds` of game time; the most bullets seen in flight at once.
    std::size_t Run(double seconds) {
        // The peak is tracked after every step because bullets can be gone again by the end; a
        // final count alone could read 0 for a hero that did fire.
        std::size_t most = 0;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            app.Step();
            most = std::max(most, SalvixBulletManager::Instance()->Count());
        }
        return most;
    }

    BulletUpdateList mainList;
    AttackPatternSpawner* spawner = nullptr;
};

TEST_F(AttackPreviewTest, TheFieldShowsOnlyStillDummiesUntilTheHeroIsAskedFor) {
    Open(HERO::AGENT_K, 4);
    ASSERT_EQ(spawner->listEnemy->size(), static_cast<std::size_t>(AttackPreviewScene::kDummies));
    EXPECT_EQ(spawner->player.get(), nullptr);
    const auto& passes = SalvixBulletManager::Instance()->bulletUpdates();
    EXPECT_EQ(passes.size(), BulletUpdateInAttackPattern::kPassCount);
    EXPECT_NE(passes, mainList);
    // Positions are copied before time runs, then compared by index with the same dummies
    // afterwards.
    std::vector<engine::Vector3> places;
    for (AbsEnemyController* d : Dummies()) {
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isInit);
        places.push_back(d->transform()->position());
    }
    Run(3.0);
    // Nothing moves, nothing is fired.
    EXPECT_EQ(SalvixBulletManager::Instance()->Count(), 0u);
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(Dummies()[i]->transform()->position(), places[i]);
}

// Every hero's waves, at the first and last normal star, reach the dummies
// with no player manager behind the hero: with the preview's stats nothing is
// lost; the same attack against no defence hurts, so the hits are really
// tested.
TEST_F(AttackPreviewTest, EveryHeroFiresAtTheDummiesAndTheyNeverLoseHitPoints) {
    for (HERO code : EnumValuesBeforeTotal<HERO>()) {
        // Leaves out the novices, up to and including NOVICE11; CheckRequest refuses a novice as
        // well.
        if (EnumToInt(code) <= EnumToInt(HERO::NOVICE11)) continue;
        for (int star : {4, 7}) {
            SCOPED_TRACE(std::string(EnumName(code)) + " at " + std::to_string(star));
            Open(code, star);
            spawner->OnChangeHero();
            AbsPlayerController* hero = spawner->player.get();
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->codeName, code);
            EXPECT_EQ(hero->Star(), star);
            EXPECT_EQ(hero->playerManager, nullptr);
            EXPECT_EQ(hero->HpCurrent(), AttackPatternSpawner::kHeroHp);
            Run(5.0);
            for (AbsEnemyController* d : Dummies()) {
                // Exact equality, not merely survival: a single point lost by one dummy fails the
                // hero.
                EXPECT_EQ(d->HpCurrent(), AttackPatternSpawner::kDummyHp);
                EXPECT_FALSE(d->IsDie());
            }
            // The control: an attack against no defence.
            spawner->baseStat->ATK = 500.0f;
            for (AbsEnemyController* d : Dummies()) d->enemyParameter->Init(1e7f, 0.0f, 0.0f, ELEMENT::FIRE);
            // OnChangeHero replaces the hero, so the second run is fought by one created after the
            // attack stat was raised and the defence removed.
            spawner->OnChangeHero();
            Run(5.0);
            double lost = 0.0;
            // Losses are summed over the dummies because a hero need not reach each of them;
            // damage to one is enough.
            for (AbsEnemyController* d : Dummies()) lost += d->HpMax() - d->HpCurrent();
            EXPECT_GT(lost, 0.0) << "the hero's attack never reached a dummy";
            // The next round builds another scene in the same test, so this one is cleared first.
            // The dummies are destroyed separately and are still found through the spawner, so the
            // step that completes the removal has to come last.
            engine::Object::Destroy(spawner->gameObject());
            for (AbsEnemyController* d : Dummies()) engine::Object::Destroy(d->gameObject());
            app.Step();
        }
    }
}

TEST_F(AttackPreviewTest, AnotherStarReplacesTheHeroWithThatStarsWaves) {
    Open(HERO::LISA, 4);
    spawner->OnChangeHero();
    // A Ref, not a raw pointer, because it turns false once its object is destroyed, which is how
    // the test sees that the first hero has gone.
    engine::Ref<AbsPlayerController> first = spawner->player;
    ASSERT_TRUE(first);
    auto* attack = dynamic_cast<AbsAttackPlayerController*>(first->attackController);
    ASSERT_NE(attack, nullptr);
    // Wave sets are indexed from star 4, so star 6 uses index 6 - 4 = 2 and at least three sets
    // must exist.
    ASSERT_GE(attack->AllWave.size(), 3u);
    // Changed on the spawner itself; the scene is not built again, and the next OnChangeHero picks
    // the new star up.
    spawner->star = 6;
    spawner->OnChangeHero();
    app.Step();
    EXPECT_FALSE(first);  // the first hero is gone
    AbsPlayerController* second = spawner->player.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Star(), 6);
    auto* waves = dynamic_cast<AbsAttackPlayerController*>(second->attackController);
    ASSERT_NE(waves, nullptr);
    // Fatal, because the loop below indexes both lists by the same counter.
    ASSERT_EQ(waves->lsWave.size(), waves->AllWave[2].size());
    for (std::size_t i = 0; i < waves->lsWave.size(); ++i)
        EXPECT_EQ(waves->lsWave[i].fireRate, waves->AllWave[2][i].fireRate);
    // Swapping the hero must neither add dummies nor remove them.
    EXPECT_EQ(spawner->listEnemy->size(), static_cast<std::size_t>(AttackPreviewScene::kDummies));
}

// The screen asks for the hero in the frame the scene is built, before the
// spawner's first frame: the hero still stands with the preview's hit points.
TEST_F(AttackPreviewTest, AHeroAskedForBeforeTheFirstFrameLivesAndFires) {
    AttackPreviewScene::requestedHero = HERO::AGENT_K;
    // Calls Build directly instead of Open, since Open would step the app and let the spawner have
    // its first frame before the hero is asked for.
    spawner = AttackPreviewScene::Build(camera);
    spawner->OnChangeHero();
    ASSERT_TRUE(spawner->player);
    EXPECT_EQ(spawner->player->HpCurrent(), AttackPatternSpawner::kHeroHp);
    // A peak above 0 shows that at least one bullet was in flight during the three seconds.
    EXPECT_GT(Run(3.0), 0u);
    EXPECT_FALSE(spawner->player->IsDie());
}

TEST_F(AttackPreviewTest, LeavingThePreviewPutsBackThePassListBeforeIt) {
    Open(HERO::AGENT_K, 5);
    spawner->OnChangeHero();
    Run(1.0);
    // Confirms the preview's list is in force while the hero fires; otherwise the final comparison
    // would hold even if nothing had been swapped.
    EXPECT_NE(SalvixBulletManager::Instance()->bulletUpdates(), mainList);
    engine::Object::Destroy(spawner->gameObject());
    app.Step();
    EXPECT_EQ(SalvixBulletManager::Instance()->bulletUpdates(), mainList);
}

TEST(AttackPreviewRequest, NamesAHeroInAnyCaseAndAStarItCanHave) {
    struct Case {
        const char* name;
        int star;
        HERO hero;        // NONE: refused
        const char* why;  // part of the reason
    };
    // Stars are tried at both edges: 4 and 25 are accepted, 3 and 26 refused. A number in place of
    // a name is refused too, as are the enum's own NONE and TOTAL markers.
    const Case cases[] = {
        {"AGENT_K", 5, HERO::AGENT_K, ""},
        {"agent_k", 4, HERO::AGENT_K, ""},
        {"TUYU", 25, HERO::TUYU, ""},
        {"NOBODY", 5, HERO::NONE, "no hero is called 'NOBODY'"},
        {"14", 5, HERO::NONE, "no hero is called '14'"},
        {"NONE", 5, HERO::NONE, "no hero"},
        {"TOTAL", 5, HERO::NONE, "no hero"},
        {"NOVICE3", 5, HERO::NONE, "NOVICE3 is a novice"},
        {"LISA", 3, HERO::NONE, "a hero's star is 4 to 25, not 3"},
        {"LISA", 26, HERO::NONE, "not 26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at NONE, the value a refused row expects, so a refusal must not leave a hero
        // behind.
        HERO hero = HERO::NONE;
        std::string why;
        EXPECT_EQ(AttackPreviewScene::CheckRequest(c.name, c.star, &hero, &why), c.hero != HERO::NONE);
        EXPECT_EQ(hero, c.hero);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

}  // namespace
