/*
 * Checks that battle events put the right effect on the field: damage numbers for hits, death
 * effects for enemies and labels for merged units. The fixture adds a PoolObjectManager to the
 * stage, and the tests trigger an event on an enemy or the field and then read what appeared.
 * Numbers are read from the manager's text field, death effects by finding the active copies of a
 * pooled template, and labels among the unit's children. The selected hero, play mode and time
 * scale are global, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/TextDamage.h"
#include "game/core/Context.h"
#include "game/core/SimplePool.h"
#include "game/ui/LabelCombine.h"
#include "game/ui/Localization.h"
#include "tests/game/stages/StageFixture.h"

namespace {

// The main field with its effect pool, as the main scene builds it.
class EffectHookTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        effects = engine::GameObject::Create("PoolObjectManager")->AddComponent<PoolObjectManager>();
    }
    // Runs also when an ASSERT ends a test early, so a selected hero, a play mode or a slowed
    // clock can't leak into the next test.
    void TearDown() override {
        Context::selectedHero = nullptr;
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
        engine::Time::SetTimeScale(1);
        StageTest::TearDown();
    }
    // Where the active copies of a template stand, in the order they were made.
    static std::vector<engine::Vector3> Shown(const PoolObjectManager::Prefab& prefab) {
        std::vector<engine::Vector3> at;
        auto pool = SimplePool::pools()[prefab.get()];
        // Copies of all templates carry a PoolMember, so the pool each one belongs to tells this
        // template's copies from the others.
        for (PoolMember* m : engine::Object::FindObjectsOfType<PoolMember>())
            if (m->myPool.lock() == pool) at.push_back(m->transform()->position());
        return at;
    }
    // Spawns an enemy by template name and adds it to the scene, or returns null if the pool gives
    // none. The position is set after Init, so the enemy stands exactly at the given point
    // whatever Init did with its one-point path.
    AbsEnemyController* Enemy(const char* name, engine::Vector3 at, float hp = 1000) {
        engine::GameObject* go = EnemyPool::Spawn(name);
        if (!go) return nullptr;
        auto* e = go->GetComponent<AbsEnemyController>();
        PathData path;
        path.pathArray = {at};
        e->Init(10, path, 7, hp, 5, 0, false, 0, ELEMENT::NONE);
        e->transform()->SetPosition(at);
        scene->AddEnemy(e);
        return e;
    }
    PoolObjectManager* effects = nullptr;
};

TEST_F(EffectHookTest, HitsShowNumbersOnlyForTheSelectedHeroInTheColourOfTheHit) {
    AbsEnemyController* enemy = Enemy("Enemy_Drone", {2, 1, 0});
    ASSERT_NE(enemy, nullptr);
    enemy->HP(10, ELEMENT::NONE, 0, false, 50, HERO::NOVICE3, 0);
    enemy->HP(10, ELEMENT::NONE, 0, false, 50, HERO::LISA, 0);
    EXPECT_FALSE(effects->text);  // a novice's hit, and a hero that is not selected

    auto* lisa = engine::GameObject::Create("LISA")->AddComponent<AbsPlayerController>();
    lisa->codeName = HERO::LISA;
    Context::selectedHero = lisa;
    struct Case {
        float crit;
        bool armorNegation;
        engine::Color color;
    };
    // Crit outranks armor negation: with crit 50 and negation both set, the crit colour is
    // expected. Negation colours a hit only when crit is 0, and a hit with neither is white.
    for (const Case& c :
         {Case{50, false, Context::colorCrit}, Case{50, true, Context::colorCrit},
          Case{0, true, Context::colorArmorNegation}, Case{0, false, engine::Color::white()}}) {
        // The damage has a fraction, and the expected text is worked out from the damage the enemy
        // recorded, not from the 10.7 passed in.
        enemy->HP(10.7f, ELEMENT::NONE, 0, c.armorNegation, c.crit, HERO::LISA, 0);
        ASSERT_TRUE(effects->text);
        TextDamage* number = effects->text.get();
        EXPECT_EQ(number->numberText->text(), std::to_string(TextDamage::ToShown(enemy->dmg))) << c.crit;
        EXPECT_EQ(number->numberText->color(), c.color) << c.crit << c.armorNegation;
        EXPECT_EQ(number->transform()->position(), (engine::Vector3{2, 1, 0}));
        // Cleared so that the next round can pass only on a new number, and so that the zero hit
        // after the loop starts from none.
        effects->text = nullptr;
    }
    // A hit that deals nothing shows nothing.
    enemy->HP(0, ELEMENT::NONE, 0, false, 0, HERO::LISA, 0);
    EXPECT_FALSE(effects->text);
}

TEST_F(EffectHookTest, AnEnemyDiesInItsDeathEffect) {
    AbsEnemyController* enemy = Enemy("Enemy_Drone", {2, 1, 0});
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(Shown(effects->effDieEnemy).empty());
    enemy->AutoDie();
    app.Step();
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    // The enemy stood at z 0 and its effect is expected at z -1, in front of it.
    EXPECT_EQ(Shown(effects->effDieEnemy), (std::vector<engine::Vector3>{{2, 1, -1}}));
    app.StepSeconds(1.0);
    EXPECT_TRUE(Shown(effects->effDieEnemy).empty());  // back in its pool
}

TEST_F(EffectHookTest, AMiniBossDiesInTheBossEffectInTheCampaignAndTheElementBattle) {
    struct Case {
        MODE_PLAY mode;
        bool bossEffect;
    };
    for (const Case& c : {Case{MODE_PLAY::NORMAL_MODE, true}, Case{MODE_PLAY::ELEMENT_MODE, true},
                          Case{MODE_PLAY::TRAINING_MODE, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Context::modePlay = c.mode;
        Context::stateElement = STATE_ELEMENT::START_BATTLE;
        AbsEnemyController* boss = Enemy("MiniBoss_Crab", {3, 0.5f, 0});
        ASSERT_NE(boss, nullptr);
        // Set by hand, as the boss is killed while its entry is still moving it.
        boss->SetInitState(true);
        // Counted before the death, so the check below sees only what this death adds: one in the
        // campaign and the element battle, none in training.
        const std::size_t before = Shown(effects->FxBossDie).size();
        boss->AutoDie();
        app.Step();
        // Both where the boss fell (its entry still moves it), the enemy effect in front.
        const engine::Vector3 fell = boss->transform()->position();
        const std::vector<engine::Vector3> die = Shown(effects->effDieEnemy);
        ASSERT_FALSE(die.empty());
        // The position is read a step after the death and the boss may have moved meanwhile, hence
        // the tolerance.
        EXPECT_NEAR(engine::Vector3::Distance(die.back(), {fell.x, fell.y, -1}), 0, 0.3f);
        const std::vector<engine::Vector3> bossFx = Shown(effects->FxBossDie);
        ASSERT_EQ(bossFx.size(), before + (c.bossEffect ? 1 : 0));
        if (c.bossEffect) {
            // Both effects start from the same point, so x and y must match exactly; only the
            // depth differs, the boss effect keeping the boss's own z.
            EXPECT_EQ(bossFx.back(), (engine::Vector3{die.back().x, die.back().y, fell.z}));
        }
        // Also long enough for the boss effect to go back to its pool, so the next mode starts
        // with normal time and none showing.
        app.StepSeconds(5.0);  // the slow-motion second takes 2.5 s
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Shown(effects->FxBossDie).empty());
        scene->RemoveEnemy(boss);
    }
}

TEST_F(EffectHookTest, AUnitOfADoubleCombineOrATierTwoDropShowsItsCombineLabel) {
    struct Case {
        bool doubleCombine, doubleSpawn;
        KEY_LOCALIZATION key;
    };
    for (const Case& c : {Case{true, false, KEY_LOCALIZATION::DoubleCombine},
                          Case{false, true, KEY_LOCALIZATION::Tier2Appear}}) {
        AbsPlayerController* unit = field->Spawn(HERO::NOVICE2, {-3, 0, 0}, false, true, false, false,
                                                 c.doubleCombine, c.doubleSpawn);
        ASSERT_NE(unit, nullptr);
        // The label must wait for the merge entry to end, so right after the spawn there is none.
        EXPECT_EQ(unit->GetComponentInChildren<LabelCombine>(), nullptr);
        app.StepSeconds(0.7);  // the merge entry ends
        LabelCombine* label = unit->GetComponentInChildren<LabelCombine>();
        ASSERT_NE(label, nullptr);
        // The label is a child of the unit, so a local position of zero puts it right on the unit.
        EXPECT_EQ(label->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_EQ(label->txt->text(), Localization::Get(c.key));
        app.StepSeconds(2.0);
        EXPECT_FALSE(label->gameObject()->activeSelf());  // back in its pool
        field->Despawn({unit});
    }
    // A plain merge shows none.
    AbsPlayerController* plain = field->Spawn(HERO::NOVICE2, {-3, 0, 0}, false, true);
    app.StepSeconds(0.7);
    LabelCombine* none = plain->GetComponentInChildren<LabelCombine>();
    // A label that is present but inactive counts as not shown.
    EXPECT_TRUE(none == nullptr || !none->gameObject()->activeSelf());
}

}  // namespace
