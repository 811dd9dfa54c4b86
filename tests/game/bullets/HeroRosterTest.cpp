#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "engine/resources/Resources.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/UnitTemplates.h"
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

}  // namespace
}  // namespace shot_test
