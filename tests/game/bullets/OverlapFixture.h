#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "BulletFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"

namespace bullet_test {

// One OnCollider call: the bullet's id and the target unit's id.
using Hit = std::pair<int, int>;

// A target with a hit box and hit points; each hit costs one point.
class TestUnit : public IObject {
  public:
    double hp = 1;
    double HpCurrent() const override { return hp; }
    double HpMax() const override { return 1; }
    float DPS() const override { return 0; }
    bool IsDie() const override { return hp <= 0; }
    bool IsAttack() const override { return false; }
    void AutoDie() override { hp = 0; }
    void HP(float, ELEMENT, float, bool, float, HERO, int) override { hp -= 1; }
};

// A squad unit with a hit box and hit points; each hit costs one point.
class TestPlayer : public AbsPlayerController {
  public:
    double hp = 1;
    int hits = 0;
    double HpCurrent() const override { return hp; }
    bool IsDie() const override { return hp <= 0; }
    void HP(float, ELEMENT, float, bool, float, HERO, int) override {
        ++hits;
        hp -= 1;
    }
};

// A player bullet that logs every pair it receives; hitting a live target
// costs the target a point and, unless piercing, releases the bullet.
class LoggingBullet : public SalvixBullet {
  public:
    std::vector<Hit>* log = nullptr;
    void OnCollider(IObject* unit) override {
        if (log) log->emplace_back(id, unit->id);
        if (unit->HpCurrent() <= 0) return;
        unit->HP(damage, element, 0, false, 0, HERO::NONE, 0);
        if (!isPiercing) SalvixObjectPool::Instance()->ReleaseBullet(this, false);
    }
};

class OverlapTest : public BulletTest {
  protected:
    void SetUp() override {
        BulletTest::SetUp();
        engine::Template::Register("LoggingBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<LoggingBullet>();
            b->typeBullet = TYPE_BULLET::PLAYER;
        });
        logTpl = engine::Template("LoggingBullet");
        bounds = BulletFieldBounds::FromCamera(5.0f, 16.0f / 9.0f);
    }
    void TearDown() override {
        manager->SetListUpdate({});
        engine::Template::Unregister("LoggingBullet");
        BulletTest::TearDown();
    }

    // A unit of type U at (x, y) with a w x h hit box and hp hit points.
    template <typename U>
    U* MakeUnit(float x, float y, float w, float h, double hp) {
        auto* go = engine::GameObject::Create("Unit");
        auto* u = go->AddComponent<U>();
        u->mGameObj = go;
        u->mTrans = go->transform();
        u->mBoxs = go->AddComponent<engine::BoxCollider2D>();
        u->mBoxs->SetSize({w, h});
        u->mTrans->SetPosition({x, y, 0});
        u->hp = hp;
        return u;
    }
    // An enemy, listed in `enemies`; its id is its index there.
    TestUnit* Unit(float x, float y, float w, float h, double hp = 1) {
        auto* u = MakeUnit<TestUnit>(x, y, w, h, hp);
        u->id = static_cast<int>(enemies.size());
        enemies.push_back(u);
        return u;
    }
    // A squad unit with a 1 x 1 hit box (0.4 x 0.4 for bullets).
    TestPlayer* Player(float x, float y, double hp = 1) {
        auto* u = MakeUnit<TestPlayer>(x, y, 1, 1, hp);
        u->id = nextUnitId++;
        return u;
    }
    // A still player bullet with a square hit box of the given size.
    LoggingBullet* Bullet(float x, float y, float size, bool piercing = false) {
        auto* b = static_cast<LoggingBullet*>(
            pool->GetBullet(logTpl, {x, y, 0}, engine::Quaternion::identity(), false));
        b->boundObject.size = {size, size};
        b->isPiercing = piercing;
        b->id = nextBulletId++;
        b->log = &log;
        b->Init(nullptr, 0);
        return b;
    }
    std::shared_ptr<OverLapSalvixPlayerWithEnemyManager> EnemyPass(
        CheckColliderWithObject::Search search = CheckColliderWithObject::Search::Auto) {
        auto pass = std::make_shared<OverLapSalvixPlayerWithEnemyManager>([this] { return &enemies; },
                                                                          [this] { return bounds; });
        pass->SetSearch(search);
        return pass;
    }
    // Runs only the given pass once.
    void RunOnly(std::shared_ptr<IUpdateBullet> pass) {
        manager->SetListUpdate({std::move(pass)});
        timer->Tick(0.02f);
    }

    engine::Template logTpl;
    BulletFieldBounds bounds;
    std::vector<IObject*> enemies;
    std::vector<Hit> log;
    int nextBulletId = 0;
    int nextUnitId = 100;
};

}  // namespace bullet_test
