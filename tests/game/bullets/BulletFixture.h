#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "support/HeadlessApp.h"

namespace bullet_test {

// A bullet that steers toward a point the test sets and can release itself
// from its per-step hook.
class TestBullet : public SalvixBullet {
  public:
    engine::Vector3 target{0.0f, 100.0f, 0.0f};
    bool releaseInHook = false;
    int hookCalls = 0;

    engine::Vector3 PosHommingTarget() override { return target; }
    void UpdateDragon() override {
        ++hookCalls;
        if (releaseInHook) SalvixObjectPool::Instance()->ReleaseBullet(this, false);
    }
    bool HasStepHook() const override { return true; }
};

// A headless app with a bullet template ("TestBullet", box 0.2 x 0.2), the
// scene's pool and the kept manager and timer.
class BulletTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        engine::Template::Register("TestBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<TestBullet>();
            b->boundObject.size = {0.2f, 0.2f};
        });
        tpl = engine::Template("TestBullet");
        pool = SalvixObjectPool::Instance();
        manager = SalvixBulletManager::Instance();
        timer = SalvixTimer::Instance();
    }
    void TearDown() override { engine::Template::Unregister("TestBullet"); }

    // A bullet at (x, y) launched with speed and heading and nothing else.
    TestBullet* Launch(float x, float y, float speed, float angle) {
        auto* b = static_cast<TestBullet*>(
            pool->GetBullet(tpl, {x, y, 0.0f}, engine::Quaternion::identity(), false));
        b->Init(nullptr, 0);
        b->Shot(speed, angle, 0, 0, 0, false, 0, nullptr, 0, false, 0, 0, false, 0, 0, false, 0, 0, 0, false,
                false, 0, 0);
        return b;
    }

    // Installs movement and bounds over a wide field.
    void InstallMoveAndBounds() {
        BulletFieldBounds wide = BulletFieldBounds::FromCamera(1000.0f, 1.0f);
        manager->SetListUpdate({std::make_shared<BulletMoveManager>(),
                                std::make_shared<BulletCheckBoundManager>([wide] { return wide; })});
    }

    engine::Template tpl;
    SalvixObjectPool* pool = nullptr;
    SalvixBulletManager* manager = nullptr;
    SalvixTimer* timer = nullptr;
};

}  // namespace bullet_test
