/*
 * Sends pooled player and enemy bullets at recording units and checks the damage calls, effects,
 * positions and releases that follow. Each test takes bullets from the pool by the templates
 * registered in SetUp, then either ticks the timer, which runs the movement and overlap passes, or
 * calls the bullet directly for its hit and homing results. A flight begins with Init, and what a
 * piercing bullet remembers of the units it has struck lasts until the next one. Since the pool
 * hands the same objects back, state left from an earlier flight matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OverlapFixture.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IFindPlayer.h"
#include "game/battle/PoolObjectManager.h"
#include "game/bullets/pipeline/SalvixBulletEnemy.h"
#include "game/bullets/pipeline/SalvixBulletPlayer.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/SimplePool.h"

using bullet_test::OverlapTest;
using bullet_test::TestUnit;

namespace {

// The arguments of one damage-entry call.
struct Damage {
    float atk;
    ELEMENT element;
    float extra;
    bool armorNegation;
    float crit;
    HERO hero;
    int id;
    bool operator==(const Damage&) const = default;
};

// Logs each damage call and takes only atk from hp; extra and crit are stored but not applied. A
// unit with 100 hp is at 93 after a hit of 7, so it stays alive for the repeated hits counted
// here.
class RecordingUnit : public TestUnit {
  public:
    std::vector<Damage> calls;
    void HP(float atk, ELEMENT e, float extra, bool an, float crit, HERO hero, int id) override {
        calls.push_back({atk, e, extra, an, crit, hero, id});
        hp -= atk;
    }
};

class HitTest : public OverlapTest {
  protected:
    void SetUp() override {
        OverlapTest::SetUp();
        engine::Template::Register("PlayerBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<SalvixBulletPlayer>();
            b->typeBullet = TYPE_BULLET::PLAYER;
            b->boundObject.size = {0.2f, 0.2f};
        });
        engine::Template::Register("EnemyBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<SalvixBulletEnemy>();
            b->boundObject.size = {0.2f, 0.2f};
        });
        auto* go = engine::GameObject::Create("Hero15");
        shooter = go->AddComponent<AbsPlayerController>();
        shooter->codeName = static_cast<HERO>(15);
    }
    void TearDown() override {
        // The selection outlives the test that set it; left on a hero, it could start the next
        // test's bullets at z 5.
        Context::selectedHero = nullptr;
        engine::Template::Unregister("PlayerBullet");
        engine::Template::Unregister("EnemyBullet");
        OverlapTest::TearDown();
    }
    RecordingUnit* Target(float x, float y, double hp) {
        auto* u = MakeUnit<RecordingUnit>(x, y, 1, 1, hp);
        enemies.push_back(u);
        return u;
    }
    // A player bullet of the shooter at (x, y) flying along +x at speed.
    SalvixBulletPlayer* PlayerShot(float x, float y, float speed, bool piercing,
                                   engine::Transform* homing = nullptr, float homingTime = 0) {
        auto* b = static_cast<SalvixBulletPlayer*>(pool->GetBullet(
            engine::Template("PlayerBullet"), {x, y, 0}, engine::Quaternion::identity(), false));
        // A reused bullet may still hold the last flight's values, so they are set again before
        // Init and Shot. The numbers differ from one another, so a swapped argument shows up in
        // the recorded Damage.
        b->isPiercing = piercing;
        b->damage = 7;
        b->critDamage = 50;
        b->element = ELEMENT::FIRE;
        b->extraDamage = 10;
        b->armorNegation = true;
        b->Init(shooter->gameObject(), 0);
        b->Shot(speed, 270, 0, 0, 0, homing != nullptr, homingTime, homing, 90, false, 0, 0, false, 0, 0,
                false, 0, 0, 0, false, false, 0, 0);
        return b;
    }
    // Movement is listed ahead of the enemy overlap pass, so a tick checks a bullet where it has
    // just moved to; at speed 0 that is where it was spawned.
    void Passes() { manager->SetListUpdate({std::make_shared<BulletMoveManager>(), EnemyPass()}); }

    AbsPlayerController* shooter = nullptr;
};

TEST_F(HitTest, APlayerHitCarriesTheShootersValuesIntoTheDamageEntry) {
    RecordingUnit* t = Target(0, 0, 100);
    SalvixBulletPlayer* b = PlayerShot(0, 0, 0, false);
    Passes();
    timer->Tick(0.02f);
    const int shooterId = shooter->gameObject()->GetInstanceID();
    ASSERT_EQ(t->calls.size(), 1u);
    EXPECT_EQ(t->calls[0], (Damage{7, ELEMENT::FIRE, 10, true, 50, static_cast<HERO>(15), shooterId}));
    EXPECT_EQ(b->instanceID, shooterId);
    EXPECT_FALSE(b->gameObject()->activeSelf());  // not piercing: back in the pool
}

// At speed 5 and 0.02 s a tick the bullet moves 0.1 a step, 1.0 over ten ticks. It overlaps the
// target in several of them, yet only the first may count.
TEST_F(HitTest, APiercingBulletHitsEachTargetOncePerFlight) {
    RecordingUnit* t = Target(0.5f, 0, 100);
    SalvixBulletPlayer* b = PlayerShot(0, 0, 5, true);  // crosses the box over several steps
    Passes();
    for (int i = 0; i < 10; ++i) timer->Tick(0.02f);
    EXPECT_EQ(t->calls.size(), 1u);
    EXPECT_TRUE(b->gameObject()->activeSelf());

    // If the record of struck units were kept through the pool, the second flight would pass the
    // target and the count would stay at 1.
    pool->ReleaseBullet(b, false);
    SalvixBulletPlayer* again = PlayerShot(0, 0, 5, true);
    ASSERT_EQ(again, b);  // the same object, a new flight
    for (int i = 0; i < 10; ++i) timer->Tick(0.02f);
    EXPECT_EQ(t->calls.size(), 2u);
}

// The bullet sits midway between units 0.3 apart and touches both in one tick. Its release must
// not cut short the remaining overlaps of that tick, or the second unit would go unhurt.
TEST_F(HitTest, ANonPiercingBulletOverTwoTargetsDamagesBothAndLeaves) {
    RecordingUnit* a = Target(0, 0, 100);
    RecordingUnit* c = Target(0.3f, 0, 100);
    SalvixBulletPlayer* b = PlayerShot(0.15f, 0, 0, false);
    Passes();
    timer->Tick(0.02f);
    EXPECT_EQ(a->calls.size(), 1u);
    EXPECT_EQ(c->calls.size(), 1u);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

// The piercing bullet flies along y 0 while its target stands at y 0.25, so the effect's y tells
// which of the two it was placed by.
TEST_F(HitTest, EachPlayerHitShowsAHitEffectAtTheTargetWhenPiercingElseAtTheBullet) {
    auto* effects = engine::GameObject::Create("PoolObjectManager")->AddComponent<PoolObjectManager>();
    // The active hit effects, by place.
    auto shown = [&] {
        std::vector<engine::Vector3> at;
        auto kept = SimplePool::pools()[effects->effHitEnemy.get()];
        for (PoolMember* m : engine::Object::FindObjectsOfType<PoolMember>())
            if (m->myPool.lock() == kept) at.push_back(m->transform()->position());
        return at;
    };
    Target(0.5f, 0.25f, 100);
    SalvixBulletPlayer* piercing = PlayerShot(0, 0, 5, true);
    Passes();
    for (int i = 0; i < 10; ++i) timer->Tick(0.02f);
    EXPECT_EQ(shown(), (std::vector<engine::Vector3>{{0.5f, 0.25f, -1}}));  // once per flight
    pool->ReleaseBullet(piercing, false);

    Target(3, 0, 100);
    Target(3.3f, 0, 100);
    PlayerShot(3.15f, 0.1f, 0, false);
    timer->Tick(0.02f);
    // The piercing hit's effect is still active and comes first, so the two new ones are at 1 and
    // 2. This relies on the search returning members in the order they were spawned.
    std::vector<engine::Vector3> at = shown();
    ASSERT_EQ(at.size(), 3u);  // one per target hit in the step
    EXPECT_EQ(at[1], (engine::Vector3{3.15f, 0.1f, -1}));
    EXPECT_EQ(at[2], (engine::Vector3{3.15f, 0.1f, -1}));
}

// A unit at 0 hp does not use up the bullet, so the same one serves the second half. There the
// unit is alive but the shooter is gone: the bullet is spent and no damage is dealt.
TEST_F(HitTest, DeadTargetsAndGoneShootersDealNoDamage) {
    RecordingUnit* dead = Target(0, 0, 0);
    SalvixBulletPlayer* b = PlayerShot(0, 0, 0, false);
    Passes();
    timer->Tick(0.02f);
    EXPECT_TRUE(dead->calls.empty());
    EXPECT_TRUE(b->gameObject()->activeSelf());  // flies on

    dead->hp = 10;
    engine::Object::DestroyImmediate(shooter->gameObject());
    timer->Tick(0.02f);
    EXPECT_TRUE(dead->calls.empty());
    EXPECT_FALSE(b->gameObject()->activeSelf());  // still released by the hit
}

// No time is counted yet, so the 1 s of homing still runs. An inactive mark gives way to a point
// 100 along x, positive for group 0 and negative for group 1.
TEST_F(HitTest, AHomingBulletWhoseTargetVanishesHeadsAlongItsSide) {
    auto* mark = engine::GameObject::Create("Mark");
    mark->transform()->SetPosition({3, 4, 0});
    SalvixBulletPlayer* b = PlayerShot(0, 0, 0, false, mark->transform(), 1.0f);
    EXPECT_EQ(b->PosHommingTarget(), engine::Vector3(3, 4, 0));
    mark->SetActive(false);
    EXPECT_EQ(b->PosHommingTarget(), engine::Vector3(100, 0, 0));
    b->idGroup = 1;
    EXPECT_EQ(b->PosHommingTarget(), engine::Vector3(-100, 0, 0));
}

// PosHommingTarget is called for its effect on IsHoming and its result is dropped. With 1 s
// counted against a homing time of 0, the place of the mark relative to the bullet decides whether
// homing goes on.
TEST_F(HitTest, AfterItsHomingTimeABulletTurnsBackToAPassedPointAndStopsNearIt) {
    auto* mark = engine::GameObject::Create("Mark");
    mark->transform()->SetPosition({0, 0, 0});
    SalvixBulletPlayer* b = PlayerShot(2, 0, 0, false, mark->transform(), 0.0f);
    b->SetCountTimeHomming(1.0f);  // homing time over
    b->PosHommingTarget();
    EXPECT_TRUE(b->IsHoming());  // passed the point (it lies behind along +x): keeps turning back
    b->transform()->SetPosition({0.3f, 0, 0});
    b->PosHommingTarget();
    EXPECT_FALSE(b->IsHoming());  // within 0.4

    SalvixBulletPlayer* ahead = PlayerShot(-2, 0, 0, false, mark->transform(), 0.0f);
    ahead->SetCountTimeHomming(1.0f);
    ahead->PosHommingTarget();
    EXPECT_FALSE(ahead->IsHoming());  // the point still lies ahead: not chased

    // At 0.7 the bullet is outside the 0.4 limit of an active point but inside the limit of 1 for
    // a vanished one, so only the wider limit can end the homing.
    SalvixBulletPlayer* vanished = PlayerShot(0.7f, 0, 0, false, mark->transform(), 0.0f);
    vanished->SetCountTimeHomming(1.0f);
    mark->SetActive(false);
    vanished->PosHommingTarget();
    EXPECT_FALSE(vanished->IsHoming());  // within 1 of a vanished target
}

// With shooter code 15, selecting hero 20 starts the bullet at z 5; no selection, the shooter
// itself or the novice with code 11 leaves it at 0. The novice case comes after the bullet at z 5
// was released, so it also shows that depth does not carry over to a new flight.
TEST_F(HitTest, BulletsStartBehindASelectedHeroThatDidNotFireThem) {
    auto* other = engine::GameObject::Create("Hero20")->AddComponent<AbsPlayerController>();
    other->codeName = static_cast<HERO>(20);
    auto* novice = engine::GameObject::Create("Novice")->AddComponent<AbsPlayerController>();
    novice->codeName = static_cast<HERO>(11);
    struct Case {
        AbsPlayerController* selected;
        float z;
    } cases[] = {{nullptr, 0}, {shooter, 0}, {other, 5}, {novice, 0}};
    for (const Case& c : cases) {
        Context::selectedHero = c.selected;
        SalvixBulletPlayer* b = PlayerShot(1, 2, 0, false);
        EXPECT_EQ(b->transform()->position(), engine::Vector3(1, 2, c.z));
        pool->ReleaseBullet(b, false);
    }
}

TEST_F(HitTest, HoldingAUnitPushesTheOtherShootersBulletsBackUntilLetGo) {
    auto* hero20 = engine::GameObject::Create("Hero20")->AddComponent<AbsPlayerController>();
    hero20->codeName = static_cast<HERO>(20);
    SalvixBulletPlayer* mine = PlayerShot(1, 2, 0, false);
    SalvixBulletPlayer* theirs = PlayerShot(3, 4, 0, false);
    // PlayerShot fires for hero 15, so a second Init hands this bullet to hero 20.
    theirs->Init(hero20->gameObject(), 0);
    SalvixBulletPlayer* pooled = PlayerShot(5, 6, 0, false);
    pool->ReleaseBullet(pooled, false);
    EventGlobalManager* hub = EventGlobalManager::Instance();

    hub->OnActiveClickHero.Raise(static_cast<HERO>(20));
    EXPECT_EQ(mine->transform()->position(), engine::Vector3(1, 2, 5));
    EXPECT_EQ(theirs->transform()->position(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(pooled->transform()->position(), engine::Vector3(5, 6, 0));  // in the pool: not listening

    hub->OnDeactiveClickHero.Raise();
    EXPECT_EQ(mine->transform()->position(), engine::Vector3(1, 2, 0));

    // Holding a novice reaches every bullet in flight too, while a bullet
    // fired during that hold starts in front.
    hub->OnActiveClickHero.Raise(static_cast<HERO>(3));
    EXPECT_FLOAT_EQ(theirs->transform()->position().z, 5);
    EXPECT_FLOAT_EQ(PlayerShot(0, 0, 0, false)->transform()->position().z, 0);
    hub->OnDeactiveClickHero.Raise();
    EXPECT_FLOAT_EQ(theirs->transform()->position().z, 0);
}

// OnCollider is called directly, so no pass or tick is involved. Two piercing calls give one hit,
// a new Init allows the second, and turning piercing off lets a third through in that same flight.
// At 4 a hit the unit still has 88 hp, until it is set to 0 and the last call adds nothing.
TEST_F(HitTest, AnEnemyHitPassesOnlyDamageAndElementAndPiercesOncePerFlight) {
    RecordingUnit* unit = Target(0, 0, 100);
    unit->IdGroup = 0;
    auto* b = static_cast<SalvixBulletEnemy*>(
        pool->GetBullet(engine::Template("EnemyBullet"), {0, 0, 0}, engine::Quaternion::identity(), false));
    b->damage = 4;
    b->element = ELEMENT::WATER;
    b->isPiercing = true;
    b->Init(nullptr, 1);
    b->OnCollider(unit);
    b->OnCollider(unit);
    ASSERT_EQ(unit->calls.size(), 1u);
    EXPECT_EQ(unit->calls[0], (Damage{4, ELEMENT::WATER, 0, false, 0, HERO::NONE, 0}));
    b->Init(nullptr, 1);  // a new flight
    b->OnCollider(unit);
    EXPECT_EQ(unit->calls.size(), 2u);
    b->isPiercing = false;
    b->OnCollider(unit);
    EXPECT_EQ(unit->calls.size(), 3u);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    unit->hp = 0;
    b->OnCollider(unit);
    EXPECT_EQ(unit->calls.size(), 3u);
}

// The finder is asked for each target position, so a unit that turns up after the shot is still
// followed. The count of 2 matches the two PosHommingTarget calls; HommingTarget returns the unit
// without another search.
TEST_F(HitTest, AnEnemyBulletHomesOnTheFoundUnitOrStraightAlongMinusX) {
    class OneFinder : public IFindPlayer {
      public:
        AbsPlayerController* unit = nullptr;
        int asked = 0;
        void Init(IObject*) override {}
        AbsPlayerController* Find() override {
            ++asked;
            return unit;
        }
    };
    auto finder = std::make_shared<OneFinder>();
    auto* b = static_cast<SalvixBulletEnemy*>(
        pool->GetBullet(engine::Template("EnemyBullet"), {5, 0, 0}, engine::Quaternion::identity(), false));
    b->Init(nullptr, 1);
    b->findPlayer = finder;
    b->Shot(0, 90, 0, 0, 0, true, 2.0f, nullptr, 90, false, 0, 0, false, 0, 0, false, 0, 0, 0, false, false,
            0, 0);
    EXPECT_EQ(b->PosHommingTarget(), engine::Vector3(-100, 0, 0));
    shooter->transform()->SetPosition({-3, 1, 0});
    finder->unit = shooter;
    EXPECT_EQ(b->PosHommingTarget(), engine::Vector3(-3, 1, 0));
    EXPECT_EQ(b->HommingTarget(), shooter->transform());
    EXPECT_EQ(finder->asked, 2);
}

}  // namespace
