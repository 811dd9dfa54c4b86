#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "../battle/UnitFixture.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/AbsAttackPlayerController.h"
#include "game/battle/DirectionObject.h"
#include "game/battle/IEnemyShotOwner.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/battle/UnitLayers.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"
#include "game/bullets/pipeline/SalvixBulletEnemy.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/bullets/shots/BulletAutoRelease.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/core/Context.h"

namespace shot_test {

// The source tree (for its assets).
inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MS_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// Bullets in the order their shots launched them.
inline std::vector<SalvixBullet*>& Fired() {
    static std::vector<SalvixBullet*> fired;
    return fired;
}

// One launch as its shot made it: the bullet, its heading, speed, place and
// time offset at that moment, and the game time.
struct Launch {
    SalvixBullet* bullet = nullptr;
    float angle = 0.0f;
    float speed = 0.0f;
    engine::Vector3 start;
    float timeOffset = 0.0f;
    double time = 0.0;
    bool wave = false;
    bool homing = false;
};
inline std::vector<Launch>& Launches() {
    static std::vector<Launch> launches;
    return launches;
}

template <typename Base>
class Recording : public Base {
  public:
    void Shot(float speed, float angle, float accelSpeed, float accelTurn, float accelTurnTime, bool homing,
              float timeHomming, engine::Transform* homingTarget, float homingAngleSpeed, bool wave,
              float waveSpeed, float waveRangeSize, bool pauseAndResume, float pauseTime, float resumeTime,
              bool canSpeedTurnBack, float speedBulletWhenStop, float timeDelayHomming, float timeOffset,
              bool canReflect, bool canChangeAngle, float timeStartChangeAngle, float angleChange) override {
        Base::Shot(speed, angle, accelSpeed, accelTurn, accelTurnTime, homing, timeHomming, homingTarget,
                   homingAngleSpeed, wave, waveSpeed, waveRangeSize, pauseAndResume, pauseTime, resumeTime,
                   canSpeedTurnBack, speedBulletWhenStop, timeDelayHomming, timeOffset, canReflect,
                   canChangeAngle, timeStartChangeAngle, angleChange);
        Fired().push_back(this);
        Launches().push_back({this, angle, speed, this->transform()->position(), timeOffset,
                              engine::Time::timeSinceLevelLoad(), wave, homing});
    }
};

// The smallest enemy a shot can bind to: a unit of side 1 with a box, hit
// points, one muzzle and an element; hits lower its hit points.
class TestEnemy : public IObject, public IEnemyShotOwner {
  public:
    double hp = 100.0;
    float damage = 10.0f;
    ELEMENT ownElement = ELEMENT::NONE;
    std::vector<engine::Transform*> muzzles;
    int hits = 0;
    // Every hit as the damage entry received it, with the game time.
    struct Hit {
        double time;
        float atk;
        float extraDmg;
        bool armorNegation;
        float critDmg;
        HERO shooter;
        int shooterId;
    };
    std::vector<Hit> log;
    // The enemy's attack loop as its attack controller runs it: one pattern
    // fired every `every` seconds while alive.
    SalvixBaseShot* attack = nullptr;
    float every = 1.0f;
    float timer = 0.0f;

    double HpCurrent() const override { return hp; }
    double HpMax() const override { return 100.0; }
    float DPS() const override { return damage; }
    bool IsDie() const override { return hp <= 0; }
    bool IsAttack() const override { return true; }
    void AutoDie() override { hp = 0; }
    void HP(float atk, ELEMENT, float extraDmg, bool armor, float crit, HERO shooter, int id) override {
        if (hp <= 0) return;
        ++hits;
        hp -= atk;
        log.push_back({engine::Time::timeSinceLevelLoad(), atk, extraDmg, armor, crit, shooter, id});
    }
    const std::vector<engine::Transform*>& ShotMuzzles() const override { return muzzles; }
    ELEMENT ShotElement() const override { return ownElement; }
    float ShotAnimatorAngle() const override { return 0.0f; }
    AbsEnemyMusicController* ShotSound() const override { return nullptr; }

  protected:
    void Update() override {
        if (!attack || hp <= 0) return;
        timer += engine::Time::deltaTime();
        if (timer < every) return;
        timer = 0.0f;
        attack->Shoot();
    }
};

// Units of the battle fixture armed with real shot patterns, the scene's
// bullet pool with a player bullet ("ShotBullet") and an enemy bullet
// ("EnemyShotBullet") that record their launch order.
class ShotTest : public UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        Fired().clear();
        Launches().clear();
        engine::Template::Register("ShotBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<Recording<SalvixBulletPlayer>>();
            b->typeBullet = TYPE_BULLET::PLAYER;
            b->boundObject.size = {0.2f, 0.2f};
        });
        engine::Template::Register("EnemyShotBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<Recording<SalvixBulletEnemy>>();
            b->boundObject.size = {0.2f, 0.2f};
        });
        pool = SalvixObjectPool::Instance();
        manager = SalvixBulletManager::Instance();
        SalvixTimer::Instance();
    }
    void TearDown() override {
        engine::Template::Unregister("ShotBullet");
        engine::Template::Unregister("EnemyShotBullet");
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        UnitTest::TearDown();
    }

    // A unit whose only attack is a new S (firing every fireRate seconds at
    // damageRate), bound from a muzzle at the unit's position.
    template <typename S>
    S* Arm(AbsPlayerController* unit, float fireRate = 100.0f, float damageRate = 1.0f) {
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", unit->transform());
        unit->interfaceController->positionAttack = {muzzle->transform()};
        S* shot = unit->gameObject()->AddComponent<S>();
        shot->m_bulletTemplate = engine::Template("ShotBullet");
        auto* attack = static_cast<AbsAttackPlayerController*>(unit->attackController);
        attack->AllWave = {{WaveParameter{"test", shot, fireRate, damageRate}}};
        attack->Init();
        return shot;
    }

    // Past its entry: it takes hits.
    static void Ready(AbsPlayerController* unit) { unit->statePlayerParameter->SetIsAppear(false); }

    // Moves a unit to a side (before arming it).
    static void SetSide(AbsPlayerController* unit, int side) {
        unit->IdGroup = side;
        unit->direction = std::make_unique<DirectionObject>(unit);
    }

    // An enemy of side 1 at a point with one muzzle, listed as an opponent
    // (with side 0: a dummy of the squad on its hero layer).
    TestEnemy* MakeEnemy(engine::Vector3 at, double hp = 100.0, int sideOf = 1) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        go->SetLayer(sideOf == 1 ? UnitLayers::Enemy : UnitLayers::Hero);
        auto* e = go->AddComponent<TestEnemy>();
        e->IdGroup = sideOf;
        e->hp = hp;
        e->isInit = true;
        e->mGameObj = go;
        e->mTrans = go->transform();
        e->mBoxs = go->GetComponent<engine::BoxCollider2D>();
        e->muzzles = {engine::GameObject::Create("Muzzle", go->transform())->transform()};
        opponents->push_back(e);
        enemies.push_back(e);
        return e;
    }

    // A pattern of class S on an enemy, bound to its muzzle 0.
    template <typename S>
    S* ArmEnemy(TestEnemy* enemy, float damage) {
        S* shot = enemy->gameObject()->template AddComponent<S>();
        shot->m_bulletTemplate = engine::Template("EnemyShotBullet");
        shot->Init(enemy, 0);
        shot->m_Damage = damage;
        return shot;
    }

    // Movement, bounds over a wide field, player bullets against the enemies
    // and enemy bullets against the fixture's squad.
    void InstallPasses() {
        BulletFieldBounds wide = BulletFieldBounds::FromCamera(50.0f, 1.0f);
        auto enemyList = [this] { return &enemies; };
        manager->SetListUpdate(
            {std::make_shared<BulletMoveManager>(),
             std::make_shared<BulletCheckBoundManager>([wide] { return wide; }),
             std::make_shared<OverLapSalvixPlayerWithEnemyManager>(enemyList, [wide] { return wide; }),
             std::make_shared<OverLapSalvixEnemyWithPlayerManager>(side.elite, side.normal, 0)});
    }

    // The field's damage bounds (x -10..10, y -5..5), where chains may jump.
    static void DamageZone() {
        auto* field = engine::GameObject::Create("Field")->AddComponent<ScenePlayController>();
        field->boundDamageL = -10;
        field->boundDamageR = 10;
        field->boundDamageD = -5;
        field->boundDamageT = 5;
    }

    static std::vector<float> Angles() {
        std::vector<float> a;
        for (SalvixBullet* b : Fired()) a.push_back(b->GetAngle());
        return a;
    }

    // The launch angles of the fired bullets, in firing order.
    static void ExpectAngles(const std::vector<float>& want) {
        std::vector<float> got = Angles();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "bullet " << i;
    }

    SalvixObjectPool* pool = nullptr;
    SalvixBulletManager* manager = nullptr;
    std::vector<IObject*> enemies;
};

// The same over the authored tables of the source tree's assets.
class AuthoredShotTest : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        ShotTemplates::Clear();
        UnitTemplates::Clear();
        ASSERT_TRUE(engine::Resources::SetRoot(SourceDir() / "assets"));
    }
    void TearDown() override {
        ShotTemplates::Clear();
        UnitTemplates::Clear();
        engine::Resources::ClearRoot();
        ShotTest::TearDown();
    }
};

}  // namespace shot_test
