#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ShotFixture.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/pipeline/TargetQuery.h"
#include "game/bullets/shots/ShotTemplates.h"

namespace shot_test {
namespace {

// Every hero built from its authored template, at every star tier, against
// a standing enemy in front of its first attack point.
class HeroRosterTest : public AuthoredShotTest {
  protected:
    void SetUp() override {
        AuthoredShotTest::SetUp();
        ASSERT_TRUE(ShotTemplates::RegisterAll());
        InstallPasses();
        DamageZone();
    }
};

TEST_F(HeroRosterTest, EveryHeroAtEveryStarTierDamagesAStandingEnemy) {
    for (int code = 12; code <= EnumToInt(HERO::TUYU); ++code) {
        const HERO hero = static_cast<HERO>(code);
        const std::string name = "Hero_" + std::string(EnumName(hero));
        ASSERT_TRUE(UnitTemplates::Ensure(name)) << name;
        for (int star : {4, 5, 6, 7}) {
            SCOPED_TRACE(name + " star " + std::to_string(star));
            Model(hero).star = star;
            auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
            unit->InitFirst(code);
            unit->Init(&side, false);
            Ready(unit);
            TestEnemy* enemy =
                MakeEnemy({5, unit->interfaceController->PositionAttack()[0]->position().y, 0}, 1e12);
            enemy->gameObject()->GetComponent<engine::BoxCollider2D>()->SetSize({2, 6});  // boss-sized
            unit->Competitor = opponents;
            app.StepSeconds(3.0);
            EXPECT_GT(enemy->hits, 0);
            engine::Object::DestroyImmediate(unit->gameObject());
            enemy->gameObject()->SetActive(false);
            opponents->clear();
            enemies.clear();
            manager->RemoveAllBulletAppear();
        }
    }
}

// The whole roster at its top tier against a wave of 30 (the overlap grid's
// size), some dead from the start and some dying: every hit lands alike, in
// the same order, whether the target searches run over the step's copies of
// the lists or walk the lists themselves.
TEST_F(HeroRosterTest, TheRosterHitsAlikeWithTheStepsCopiesAndWithTheListsWalked) {
    using Hit = std::tuple<int, double, float, HERO>;  // enemy, time into the fight, damage, shooter
    auto fight = [&](bool copies) {
        TargetQuery::SetCopies(copies);
        engine::Random::Seed(77);
        const double start = engine::Time::timeSinceLevelLoad();
        std::vector<AbsPlayerController*> squad;
        for (int code = 12; code <= EnumToInt(HERO::TUYU); ++code) {
            const HERO hero = static_cast<HERO>(code);
            const std::string name = "Hero_" + std::string(EnumName(hero));
            if (!UnitTemplates::Ensure(name)) continue;
            Model(hero).star = 7;
            auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
            const int i = code - 12;
            unit->transform()->SetPosition({-8.0f + 0.7f * static_cast<float>(i % 3), -4.5f + 0.3f * i, 0});
            unit->InitFirst(code);
            unit->Init(&side, false);
            Ready(unit);
            unit->Competitor = opponents;
            squad.push_back(unit);
        }
        std::vector<TestEnemy*> wave;
        for (int j = 0; j < 30; ++j)
            wave.push_back(MakeEnemy(
                {1.0f + 0.8f * static_cast<float>(j % 5), -4.0f + 1.5f * static_cast<float>(j / 5), 0},
                j % 7 == 0 ? 0.0 : 3000.0 + 2000.0 * (j % 4)));
        app.StepSeconds(4.0);
        std::vector<Hit> hits;
        for (int j = 0; j < 30; ++j)
            for (const TestEnemy::Hit& h : wave[j]->log)
                hits.emplace_back(j, h.time - start, h.atk, h.shooter);
        for (AbsPlayerController* u : squad) engine::Object::DestroyImmediate(u->gameObject());
        for (TestEnemy* e : wave) engine::Object::DestroyImmediate(e->gameObject());
        opponents->clear();
        enemies.clear();
        manager->RemoveAllBulletAppear();
        return hits;
    };
    fight(true);  // a first fight builds bullets and unit parts on the way, which moves a few hits
    const std::vector<Hit> walked = fight(false);
    const std::vector<Hit> copied = fight(true);
    TargetQuery::SetCopies(true);
    EXPECT_GT(copied.size(), 300u);
    EXPECT_EQ(copied, walked);
}

}  // namespace
}  // namespace shot_test
