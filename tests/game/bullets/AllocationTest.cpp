#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OverlapFixture.h"
#include "ShotFixture.h"
#include "engine/resources/Resources.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/ShotEffects.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/SalvixBladeDancerShoot.h"
#include "game/bullets/shots/SalvixRazeShot.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "support/MainThreadAllocations.h"

namespace {

using bullet_test::OverlapTest;

TEST_F(OverlapTest, AWarmStepAllocatesNothing) {
    using testing_support::MainThreadAllocations;
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    for (int j = 0; j < 200; ++j) Unit(-4.0f + 0.04f * j, (j % 20) * 0.4f - 4.0f, 0.4f, 0.4f, 1e9);
    for (int i = 0; i < 3000; ++i) {
        auto* b = Bullet(-8.0f + (i % 100) * 0.16f, (i / 100) * 0.3f - 4.5f, 0.2f, true);
        b->Shot(0.5f, 270.0f, 0, 10.0f, 0, false, 0, nullptr, 0, true, 10, 20, false, 0, 0, false, 0, 0, 0,
                false, false, 0, 0);
    }
    BulletFieldBounds field = bounds;
    manager->SetListUpdate({std::make_shared<BulletMoveManager>(),
                            std::make_shared<BulletCheckBoundManager>([field] { return field; }),
                            EnemyPass()});
    log.reserve(100000);
    for (int k = 0; k < 3; ++k) timer->Tick(0.02f);  // warm
    log.clear();
    MainThreadAllocations::Arm();
    auto probe = std::make_unique<int>(1);  // the counter counts
    ASSERT_EQ(MainThreadAllocations::Disarm(), 1);
    MainThreadAllocations::Arm();
    for (int k = 0; k < 5; ++k) timer->Tick(0.02f);
    const long made = MainThreadAllocations::Disarm();
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(made, 0);
}

// The shipped heroes' shot effects, shown again and again in a warm fight,
// come from their pools: nothing new is made for them.
class ShotEffectAllocationTest : public shot_test::ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        ShotTemplates::Clear();
        UnitTemplates::Clear();
        ASSERT_TRUE(engine::Resources::SetRoot(shot_test::SourceDir() / "assets"));
        ASSERT_TRUE(ShotTemplates::RegisterAll());
    }
    void TearDown() override {
        ShotTemplates::Clear();
        UnitTemplates::Clear();
        engine::Resources::ClearRoot();
        ShotTest::TearDown();
    }
    // The first attack of the hero built from its shipped template.
    template <typename S>
    S* FirstShot(const char* name, HERO code) {
        EXPECT_TRUE(UnitTemplates::Ensure(name));
        auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
        unit->InitFirst(EnumToInt(code));
        unit->Init(&side, false);
        auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
        return attack->lsWave.empty() ? nullptr : dynamic_cast<S*>(attack->lsWave[0].wave);
    }
};

TEST_F(ShotEffectAllocationTest, WarmShotEffectsAllocateNothing) {
    using testing_support::MainThreadAllocations;
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    auto* rifle = FirstShot<SalvixLinearPlayerShot>("Hero_LISA", HERO::LISA);
    auto* blade = FirstShot<SalvixBladeDancerShoot>("Hero_BLADEDANCER", HERO::BLADEDANCER);
    auto* raze = FirstShot<SalvixRazeShot>("Hero_RAZE", HERO::RAZE);
    ASSERT_TRUE(rifle && blade && raze);
    ASSERT_TRUE(rifle->isUseEffectShoot);
    const engine::Template bulletFx = rifle->objEffectShoot;
    auto* bullet = static_cast<SalvixBulletPlayer*>(
        pool->GetBullet(engine::Template("ShotBullet"), {}, engine::Quaternion::identity(), false));
    bullet->fx = bulletFx;
    auto showAll = [&] {
        for (int i = 0; i < 3; ++i) {
            rifle->ShowEffectShoot();
            blade->SPawnFxSlice();
            ShotEffects::Spawn(raze->objEffect, {}, engine::Quaternion::identity());
            bullet->SpawnFx({1, 1, 0});
        }
    };
    for (int round = 0; round < 3; ++round) {  // warm: each effect's lifetime runs out
        showAll();
        app.StepSeconds(0.5);
    }
    // Switching an object on, and moving an inactive one from the root under
    // another (the pool hands copies out at the root; the rifle's flash
    // follows its muzzle), are the engine's own costs, counted apart.
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    probe->SetActive(false);
    probe->transform()->SetParent(holder->transform());
    auto moves = [&] {
        for (int i = 0; i < 3; ++i) {
            probe->transform()->SetParent(nullptr);
            probe->transform()->SetParent(holder->transform());
        }
    };
    moves();
    MainThreadAllocations::Arm();
    moves();
    const long moved = MainThreadAllocations::Disarm();
    MainThreadAllocations::Arm();
    for (int i = 0; i < 12; ++i) {
        probe->SetActive(true);
        probe->SetActive(false);
    }
    const long activations = MainThreadAllocations::Disarm();
    MainThreadAllocations::Arm();
    showAll();
    // Each of the 12 shows activates once; the 3 rifle flashes move under their muzzle.
    EXPECT_EQ(MainThreadAllocations::Disarm() - activations / 2 - moved, 0);
}

}  // namespace

// Heroes whose attacks bind nested shots, chain, bounce, hold beams or run
// animation events, warm on a standing enemy: their steps allocate nothing
// more.
class SpecialAttackAllocationTest : public ShotEffectAllocationTest {};

TEST_F(SpecialAttackAllocationTest, WarmChainsBouncesCarriersAndBeamsAllocateNothing) {
    using testing_support::MainThreadAllocations;
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    InstallPasses();
    DamageZone();
    for (int j = 0; j < 6; ++j)
        MakeEnemy({3.0f + 0.8f * j, -2.0f + 0.8f * j, 0}, 1e15)
            ->log.reserve(100000);  // the test's own record
    float y = -3.0f;
    for (HERO code : {HERO::KLARA, HERO::PIKA, HERO::BLACKHOLE, HERO::JOY, HERO::MONK, HERO::DOOMFIST}) {
        const std::string name = "Hero_" + std::string(EnumName(code));
        ASSERT_TRUE(UnitTemplates::Ensure(name)) << name;
        Model(code).star = 7;
        auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
        unit->transform()->SetPosition({-2.0f, y, 0});
        y += 1.2f;
        unit->InitFirst(EnumToInt(code));
        unit->Init(&side, false);
        Ready(unit);
        unit->Competitor = opponents;
    }
    app.StepSeconds(15.0, 0.02f);  // warm: pools, frames and buffers at their size
    MainThreadAllocations::Arm();
    app.StepSeconds(5.0, 0.02f);
    EXPECT_EQ(MainThreadAllocations::Disarm(), 0);
}
