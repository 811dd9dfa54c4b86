/*
 * Checks the visual side of firing: muzzle effects, the blade dancer's slice, Raze's effect, hit
 * effects, damage numbers and the attack animation's flash. A small template, TestFx, stands in as
 * the effect wherever one can be set. Its mark adds the copy to Shown() whenever it is enabled, so
 * the tests can count effects and read their place, angle, scale and parent. The template's own
 * turn of 30 degrees shows whether the code under test keeps the authored rotation or sets
 * another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShotFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/battle/EffectTemplates.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ShotEffects.h"
#include "game/battle/TextDamage.h"
#include "game/battle/fx/AutoDestroy.h"
#include "game/bullets/shots/SalvixBladeDancerShoot.h"
#include "game/bullets/shots/SalvixLinearPlayerShot.h"
#include "game/bullets/shots/SalvixRazeShot.h"

namespace shot_test {
namespace {

// Every copy of the test effect that was shown, in order.
std::vector<engine::GameObject*>& Shown() {
    static std::vector<engine::GameObject*> shown;
    return shown;
}

class ShownMark : public engine::Behaviour {
  protected:
    // Runs at every activation, so a pooled copy shown a second time is listed a second time.
    void OnEnable() override { Shown().push_back(gameObject()); }
};

class ShotEffectTest : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        // The list is static and would otherwise still hold copies of an earlier test.
        Shown().clear();
        // A short-lived effect, turned by 30 degrees as its template.
        engine::Template::Register("TestFx", [](engine::GameObject& root) {
            root.AddComponent<ShownMark>();
            auto* end = root.AddComponent<AutoDestroy>();
            end->timeOut = 0.1f;
            // Despawning switches the copy off and keeps it for reuse instead of destroying it, so
            // the pointers in Shown() can still be read after its time is over.
            end->typeDestroy = TYPE_DESTROY::DESPAWN;
            root.transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
        });
        // The assets are looked up under MS_SOURCE_DIR or, if that is not set, the working
        // directory; the tests stop here if they are not found.
        ASSERT_TRUE(engine::Resources::SetRoot(SourceDir() / "assets"));
    }
    void TearDown() override {
        engine::Template::Unregister("TestFx");
        EffectTemplates::Clear();
        engine::Resources::ClearRoot();
        ShotTest::TearDown();
    }
    // Shown copies that are still on screen.
    static std::size_t Showing() {
        std::size_t n = 0;
        // Counts entries, not objects: a reused copy that is active counts once for each time it
        // was shown.
        for (engine::GameObject* go : Shown()) n += go->activeSelf() ? 1 : 0;
        return n;
    }
    static float AngleZ(engine::GameObject* go) { return go->transform()->eulerAngles().z; }
};

TEST_F(ShotEffectTest, TheLinearMuzzleEffectComesBeforeOrWithTheFirstBulletAlongTheFiringAngle) {
    struct Case {
        bool beforeDelay;
        bool follow;
        int side;
        // Side 1 turns the angle of 270 to 90. The first case shows the effect at the start of the
        // 0.2 s delay, the others together with the first bullet.
        float angle;
    } cases[] = {{true, false, 0, 270}, {false, true, 0, 270}, {false, false, 1, 90}};
    for (const Case& c : cases) {
        Shown().clear();
        Fired().clear();
        AbsPlayerController* unit = Spawn(HERO::LISA);
        SetSide(unit, c.side);
        auto* shot = Arm<SalvixLinearPlayerShot>(unit);
        shot->m_bulletNum = 3;
        shot->m_angle = 270;
        shot->m_delayFirstWave = 0.2f;
        shot->isUseEffectShoot = true;
        shot->objEffectShoot = engine::Template("TestFx");
        shot->isEffectShootDelayFirstWave = c.beforeDelay;
        shot->isEffectShootFollowPosAttack = c.follow;
        shot->Shoot();
        EXPECT_EQ(Shown().size(), c.beforeDelay ? 1u : 0u) << c.beforeDelay;
        EXPECT_TRUE(Fired().empty());
        // Just past the delay: the first bullet is out and the second is not due yet. In the first
        // case the effect has already been despawned after 0.1 s, but its entry and its angle
        // remain.
        app.StepSeconds(0.21);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Fired().size(), 1u);
        engine::GameObject* fx = Shown()[0];
        EXPECT_NEAR(AngleZ(fx), c.angle, 1e-3f);
        // A following effect hangs under the muzzle and moves with it; otherwise it stands free in
        // the scene.
        EXPECT_EQ(fx->transform()->parent(), c.follow ? shot->m_TransShoot : nullptr);
        app.StepSeconds(0.3);
        EXPECT_EQ(Fired().size(), 3u);
        EXPECT_EQ(Shown().size(), 1u);  // one effect per firing, not per bullet
        // Sends this case's bullets back to the pool before the next case fires.
        manager->RemoveAllBulletAppear();
    }
}

TEST_F(ShotEffectTest, ASingleLinearBulletWithoutDelayLeavesAtOnceWithoutTheEffect) {
    auto* shot = Arm<SalvixLinearPlayerShot>(Spawn(HERO::LISA));
    shot->m_bulletNum = 1;
    shot->isUseEffectShoot = true;
    shot->objEffectShoot = engine::Template("TestFx");
    // One bullet and no first delay: it leaves inside this call, without the timed firing that
    // shows the effect in the test above.
    shot->Shoot();
    EXPECT_EQ(Fired().size(), 1u);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ShotEffectTest, TheBladeDancersSliceSitsAtTheMuzzleSizedByTheUnit) {
    AbsPlayerController* unit = Spawn(HERO::BLADEDANCER, 0, {2, 1, 0});
    unit->transform()->SetLocalScale({1.6f, 1.6f, 1});
    auto* shot = Arm<SalvixBladeDancerShoot>(unit);
    shot->m_bulletNum = 1;
    shot->sliceFxTemplate = engine::Template("TestFx");
    shot->m_TransShoot->SetLocalPosition({0.5f, 0.25f, 0});
    shot->Shoot();
    EXPECT_EQ(Fired().size(), 1u);  // the linear file fires as well
    ASSERT_EQ(Shown().size(), 1u);
    engine::Transform* slice = Shown()[0]->transform();
    // World positions are compared, so the unit's scale counts: with the unit unrotated, the
    // muzzle lies at 2 + 0.5 x 1.6 = 2.8 and 1 + 0.25 x 1.6 = 1.4.
    EXPECT_EQ(slice->position(), shot->m_TransShoot->position());
    // Half the unit's 1.6 on all three axes, also on z, where the unit's own scale is 1.
    EXPECT_EQ(slice->localScale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));
    EXPECT_NEAR(slice->eulerAngles().z, 30, 1e-3f);  // the template's own turn
    // Past the effect's 0.1 s, so that the next shot finds a free copy to reuse.
    app.StepSeconds(0.15);
    EXPECT_EQ(Showing(), 0u);  // its lifetime over, back in the pool
    shot->Shoot();
    EXPECT_EQ(Shown().back(), Shown().front());  // the same copy again
}

TEST_F(ShotEffectTest, RazesEffectFollowsTheLastLaunchedBullet) {
    auto* shot = Arm<SalvixRazeShot>(Spawn(HERO::RAZE));
    shot->m_angle = 300;  // no target: straight at the side-turned angle
    shot->objEffect = engine::Template("TestFx");
    shot->m_bulletNum = 1;
    shot->Shoot();  // an immediate volley: this bullet's direction
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NEAR(AngleZ(Shown()[0]), 300, 1e-3f);
    EXPECT_EQ(Shown()[0]->transform()->position(), shot->m_TransShoot->position());

    shot->m_delayFirstWave = 0.1f;
    shot->m_angle = 250;
    // The effect appears now but its bullet leaves 0.1 s later, so the effect can just use the
    // direction stored by the last launch, 300. When the bullet has left, tempAngle holds 250 for
    // the next volley.
    shot->Shoot();  // a delayed volley: the previous direction
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_NEAR(AngleZ(Shown()[1]), 300, 1e-3f);
    app.StepSeconds(0.12);
    EXPECT_FLOAT_EQ(shot->tempAngle, 250);

    shot->objEffect = engine::Template();
    shot->Shoot();  // without an effect the volley still fires
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(ShotEffectTest, ABulletShowsItsEffectAndItsDamageInWhiteOrYellow) {
    PoolObjectManager* numbers = PoolObjectManager::Instance();
    // The cast holds because the fixture builds ShotBullet on SalvixBulletPlayer.
    auto* b = static_cast<SalvixBulletPlayer*>(
        pool->GetBullet(engine::Template("ShotBullet"), {}, engine::Quaternion::identity(), false));
    b->damage = 41.9f;
    b->SpawnFx({1, 2, 0});
    EXPECT_TRUE(Shown().empty());  // no effect set
    b->fx = engine::Template("TestFx");
    b->SpawnFx({1, 2, 0});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->transform()->position(), (engine::Vector3{1, 2, 0}));
    // Here the template's 30 degrees are replaced, unlike with the slice.
    EXPECT_NEAR(AngleZ(Shown()[0]), 0, 1e-3f);  // unrotated

    b->SpawnTakeDamage({3, 0, 0});
    ASSERT_TRUE(numbers->text);
    // The fraction is cut off, not rounded: 41.9 shows as 41, not 42.
    EXPECT_EQ(numbers->text->numberText->text(), "41");
    EXPECT_EQ(numbers->text->numberText->color(), engine::Color::white());
    EXPECT_EQ(numbers->text->transform()->position(), (engine::Vector3{3, 0, 0}));
    // The 999 is there to differ from the bullet's damage, so the text tells which of the two is
    // shown.
    b->SpawnCriDamage({3, 0, 0}, 999);
    EXPECT_EQ(numbers->text->numberText->text(), "41");  // the damage, not the amount
    EXPECT_EQ(numbers->text->numberText->color(), engine::Color::yellow());
}

TEST_F(ShotEffectTest, TheAttackAnimationsMuzzleFlashSitsTinyOnItsMuzzle) {
    AbsPlayerController* unit = Spawn(HERO::LISA, 0, {3, 1, 0});
    auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
    engine::Transform* muzzle = engine::GameObject::Create("Muzzle", unit->transform())->transform();
    muzzle->SetLocalPosition({0.5f, 0.2f, 0});
    attack->muzzlePos = muzzle;
    attack->SpawnMuzzle();
    EXPECT_TRUE(Shown().empty());  // no flash authored
    attack->muzzlePrefab = engine::Template("TestFx");
    attack->SpawnMuzzle();
    ASSERT_EQ(Shown().size(), 1u);
    engine::Transform* flash = Shown()[0]->transform();
    // As a child of the muzzle the flash moves along with it, so its place, turn and scale are
    // given relative to the muzzle.
    EXPECT_EQ(flash->parent(), muzzle);
    EXPECT_EQ(flash->localPosition(), engine::Vector3::zero());
    // The size is a fixed 0.02 on each axis, relative to the muzzle.
    EXPECT_EQ(flash->localScale(), (engine::Vector3{0.02f, 0.02f, 0.02f}));
    EXPECT_NEAR(flash->localEulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(flash->position(), muzzle->position());
}

}  // namespace
}  // namespace shot_test
