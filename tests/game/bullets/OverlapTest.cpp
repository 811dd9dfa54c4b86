#include <gtest/gtest.h>

#include <random>

#include "OverlapFixture.h"
#include "game/bullets/pipeline/CheckColliderWithObject.h"
#include "game/bullets/pipeline/OverLapSalvixEnemyWithPlayerManager.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithMiniBossElementModeManager.h"

using bullet_test::Hit;
using bullet_test::LoggingBullet;
using bullet_test::OverlapTest;
using bullet_test::TestPlayer;
using Search = CheckColliderWithObject::Search;

namespace {

TEST(BoxTest, TouchingEdgesOverlapAndAHairApartDoesNot) {
    const OverlapBox target{0, 0, 0.5f, 0.5f};
    struct Case {
        OverlapBox bullet;
        bool overlaps;
    } cases[] = {
        {{1.0f, 0, 0.5f, 0.5f}, true},       // touching the right edge
        {{-1.0f, 0, 0.5f, 0.5f}, true},      // the left edge
        {{0, 1.0f, 0.5f, 0.5f}, true},       // the top edge
        {{0, -1.0f, 0.5f, 0.5f}, true},      // the bottom edge
        {{1.0f, 1.0f, 0.5f, 0.5f}, true},    // a corner
        {{1.01f, 0, 0.5f, 0.5f}, false},     // just apart
        {{0, -1.01f, 0.5f, 0.5f}, false},    //
        {{0.2f, 0.2f, 0.01f, 0.01f}, true},  // inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxesOverlap(c.bullet, target), c.overlaps) << c.bullet.cx << "," << c.bullet.cy;
        // Both searches agree, the grid with many targets around.
        std::vector<OverlapBox> targets(40, OverlapBox{50, 50, 0.5f, 0.5f});
        targets[17] = target;
        std::vector<std::uint8_t> can(targets.size(), 1);
        for (Search s : {Search::AllPairs, Search::Grid}) {
            CheckColliderWithObject q;
            q.Build(targets.data(), can.data(), targets.size(), s);
            std::vector<std::size_t> hits;
            q.ForEachHit(c.bullet, [&](std::size_t j) { hits.push_back(j); });
            EXPECT_EQ(hits, c.overlaps ? std::vector<std::size_t>{17} : std::vector<std::size_t>{});
        }
    }
}

TEST_F(OverlapTest, UnitBoxesAreFourTenthsOfTheHitBoxEnemyBoxesWhole) {
    auto* u = Player(2, 1);
    u->mBoxs->SetSize({1.0f, 2.0f});
    u->mTrans->SetLocalScale({2, 2, 1});
    const OverlapBox unit = BulletOverlapPass::UnitBox(*u);
    const OverlapBox enemy = BulletOverlapPass::EnemyBox(*u);
    EXPECT_FLOAT_EQ(unit.cx, 2);
    EXPECT_FLOAT_EQ(unit.cy, 1);
    EXPECT_FLOAT_EQ(unit.hx, 0.4f);  // 1 x scale 2 x 0.4 / 2
    EXPECT_FLOAT_EQ(unit.hy, 0.8f);
    EXPECT_FLOAT_EQ(enemy.hx, 1.0f);
    EXPECT_FLOAT_EQ(enemy.hy, 2.0f);
    // A bullet box of 0.2 at 0.5 right of the centre reaches the whole box, not the 0.4 one.
    const OverlapBox bullet{2.5f, 1, 0.05f, 0.05f};
    EXPECT_TRUE(BoxesOverlap(bullet, enemy));
    EXPECT_FALSE(BoxesOverlap(bullet, unit));
    LoggingBullet* b = Bullet(0, 0, 0.2f);
    b->boundObject.offset = {0.5f, 0.25f};
    b->transform()->SetLocalScale({3, 1, 1});
    const OverlapBox bb = BulletOverlapPass::BulletBox(*b);
    EXPECT_FLOAT_EQ(bb.cx, 0.5f);  // offset not scaled
    EXPECT_FLOAT_EQ(bb.cy, 0.25f);
    EXPECT_FLOAT_EQ(bb.hx, 0.3f);  // size x local scale x, both axes
    EXPECT_FLOAT_EQ(bb.hy, 0.3f);
}

TEST_F(OverlapTest, ABulletTakesItsHitBoxFromItsObjectsBox) {
    engine::Template::Register("BoxedBullet", [](engine::GameObject& root) {
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 0.5f});
        box->SetOffset({0.1f, -0.2f});
        root.AddComponent<SalvixBullet>();
    });
    SalvixBullet* b =
        pool->GetBullet(engine::Template("BoxedBullet"), {}, engine::Quaternion::identity(), false);
    EXPECT_EQ(b->boundObject.size, engine::Vector2(0.3f, 0.5f));
    EXPECT_EQ(b->boundObject.offset, engine::Vector2(0.1f, -0.2f));
    engine::Template::Unregister("BoxedBullet");
}

TEST_F(OverlapTest, BulletsOfTheOtherSideHitTheSquadsLiveUnitsInTheirSmallBoxes) {
    OverLapSalvixEnemyWithPlayerManager::UnitList novices, heroes;
    TestPlayer* n0 = Player(0, 0);           // id 100
    TestPlayer* dead = Player(0, 0, 0);      // id 101
    TestPlayer* n2 = Player(0.25f, 0);       // id 102
    TestPlayer* hero = Player(0.1f, 0, 10);  // id 103
    TestPlayer* near = Player(0.5f, 0);      // id 104: its 0.4 box ends at 0.3
    novices = {n0, dead, n2};
    heroes = {hero, near};
    manager->SetListUpdate({std::make_shared<OverLapSalvixEnemyWithPlayerManager>(heroes, novices, 0)});
    LoggingBullet* ownSide = Bullet(0, 0, 0.2f);             // id 0, side 0: never hits its own side
    LoggingBullet* enemyShot = Bullet(0.1f, 0, 0.2f, true);  // id 1
    enemyShot->Init(nullptr, 1);
    enemyShot->typeBullet = TYPE_BULLET::ENEMY;  // the side alone decides
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{1, 100}, {1, 102}, {1, 103}}));
    EXPECT_TRUE(ownSide->gameObject()->activeSelf());
    EXPECT_EQ(dead->hits, 0);
    EXPECT_EQ(near->hits, 0);

    // The lists as they stand now: the heroes' indices follow the novices.
    log.clear();
    novices.pop_back();
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{1, 103}}));  // n0 is dead now and n2 left the list
    EXPECT_EQ(hero->hits, 2);
}

TEST_F(OverlapTest, ATeamABulletHitsTeamBAndNeverTeamA) {
    OverLapSalvixEnemyWithPlayerManager::UnitList teamA{Player(0, 0, 10)}, teamB{Player(0, 0, 10)}, none;
    manager->SetListUpdate({std::make_shared<OverLapSalvixEnemyWithPlayerManager>(teamA, none, 0),
                            std::make_shared<OverLapSalvixEnemyWithPlayerManager>(teamB, none, 1)});
    Bullet(0, 0, 0.2f, true);  // id 0, team A (side 0)
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{0, 101}}));
}

TEST_F(OverlapTest, PairsGoFromTheLastBulletToTheFirstInTargetOrderEvenAfterARelease) {
    Unit(0, 0, 1, 1, 10);
    Unit(0.5f, 0, 1, 1, 10);
    Bullet(0.25f, 0, 0.2f);  // id 0: both targets
    Bullet(0.25f, 0, 0.2f);  // id 1: both targets
    RunOnly(EnemyPass());
    EXPECT_EQ(log, (std::vector<Hit>{{1, 0}, {1, 1}, {0, 0}, {0, 1}}));
    EXPECT_EQ(manager->Count(), 0u);  // both released at their first hit
    EXPECT_EQ(static_cast<bullet_test::TestUnit*>(enemies[0])->hp, 8);
}

// Many bullets: the box test runs in chunks of slots on several threads,
// and the pairs still come from the last bullet to the first.
TEST_F(OverlapTest, PairsOfManyBulletsComeLastToFirstAcrossTheJobsChunks) {
    Unit(0, 0, 1, 1, 1e9);
    Unit(0.5f, 0, 1, 1, 1e9);
    std::vector<Hit> expected;
    constexpr int kBullets = 1500;
    for (int i = 0; i < kBullets; ++i)
        Bullet(i % 3 == 0 ? 3.0f : 0.25f, 0, 0.2f, true);  // every third misses
    for (int i = kBullets; i-- > 0;)
        if (i % 3 != 0) expected.insert(expected.end(), {{i, 0}, {i, 1}});
    RunOnly(EnemyPass());
    EXPECT_EQ(log, expected);
    log.clear();
    RunOnly(EnemyPass());  // a second step over the same rows
    EXPECT_EQ(log, expected);
}

TEST_F(OverlapTest, HitPointsAreCheckedWhenEachPairIsHandled) {
    Unit(0, 0, 1, 1, 1);  // dies at the first hit
    Bullet(0, 0, 0.2f);
    Bullet(0, 0, 0.2f);
    Bullet(0, 0, 0.2f);
    RunOnly(EnemyPass());
    EXPECT_EQ(log, (std::vector<Hit>{{2, 0}, {1, 0}, {0, 0}}));
    // Only the first handled bullet hit; the others found it dead and fly on.
    EXPECT_EQ(manager->Count(), 2u);
}

TEST_F(OverlapTest, OnlyPlayerBulletsInsideTheDamageZoneHit) {
    Unit(0, bounds.boundDamageT + 0.05f, 2, 2, 100);    // 0: reaches above the zone's top
    Unit(bounds.boundDamageL - 0.05f, 0, 2, 2, 100);    // 1: reaches left of the zone
    Unit(0, bounds.boundBulletD + 0.1f, 2, 2, 100);     // 2: below the bottom of the screen
    Bullet(0, bounds.boundDamageT + 0.1f, 0.2f);        // id 0: above the top: no hit
    Bullet(bounds.boundDamageL - 0.1f, 0, 0.2f);        // id 1: left of the zone: no hit
    Bullet(0, bounds.boundBulletD + 0.1f, 0.2f, true);  // id 2: low but inside the bullet bounds: hits
    LoggingBullet* enemyShot = Bullet(0, bounds.boundBulletD + 0.1f, 0.2f);  // id 3
    enemyShot->typeBullet = TYPE_BULLET::ENEMY;
    RunOnly(EnemyPass());
    EXPECT_EQ(log, (std::vector<Hit>{{2, 2}}));
}

TEST_F(OverlapTest, NoEnemiesNoPairsAndManyPairsHaveNoCap) {
    Bullet(0, 0, 0.2f);
    RunOnly(EnemyPass());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->Count(), 1u);

    // 60 piercing bullets over 30 stacked enemies: 1800 pairs, more than any fixed table.
    manager->RemoveAllBulletAppear();
    for (int i = 0; i < 30; ++i) Unit(0, 0, 1, 1, 1000);
    for (int i = 0; i < 60; ++i) Bullet(0, 0, 0.2f, true);
    for (Search s : {Search::Grid, Search::AllPairs}) {
        log.clear();
        RunOnly(EnemyPass(s));
        ASSERT_EQ(log.size(), 1800u);
        // Bullet ids 1 to 60, handled from the last.
        EXPECT_EQ(log.front(), Hit(60, 0));
        EXPECT_EQ(log[29], Hit(60, 29));
        EXPECT_EQ(log[30], Hit(59, 0));
        EXPECT_EQ(log.back(), Hit(1, 29));
    }
}

TEST_F(OverlapTest, TheGivenListPassSeesTheListAsItStandsEachStep) {
    auto targets = std::make_shared<IObjectList>();
    BulletFieldBounds field = bounds;
    auto pass = std::make_shared<OverLapSalvixPlayerWithMiniBossElementModeManager>(
        targets, [field] { return field; });
    manager->SetListUpdate({pass});
    Bullet(0, 0, 0.2f, true);
    Bullet(bounds.boundDamageL - 0.1f, 0, 0.2f, true);  // outside the damage zone
    timer->Tick(0.02f);
    EXPECT_TRUE(log.empty());
    auto* boss = Unit(0, 0, 3, 3, 100);
    Unit(bounds.boundDamageL - 0.1f, 0, 1, 1, 100);  // in the scene, not in the list
    targets->push_back(boss);
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{0, 0}}));
    engine::Object::DestroyImmediate(boss->gameObject());  // an emptied entry is skipped
    timer->Tick(0.02f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(OverlapTest, TheBoundsPassReleasesBulletsPastTheirMargins) {
    auto inside = Bullet(bounds.boundBulletR + 0.4f, 0, 0.1f);
    auto outside = Bullet(bounds.boundBulletR + 0.6f, 0, 0.1f);
    auto onLine = Bullet(bounds.boundBulletL - 0.5f, 0, 0.1f);
    auto low = Bullet(0, bounds.boundBulletD - 0.3f, 0.1f);
    for (auto* b : {inside, outside, onLine}) b->offsetHoz = 0.5f;
    low->offsetVer = 0.2f;
    BulletFieldBounds field = bounds;
    RunOnly(std::make_shared<BulletCheckBoundManager>([field] { return field; }));
    EXPECT_TRUE(inside->gameObject()->activeSelf());
    EXPECT_FALSE(outside->gameObject()->activeSelf());
    EXPECT_TRUE(onLine->gameObject()->activeSelf());
    EXPECT_FALSE(low->gameObject()->activeSelf());
}

// Random boxes on a coarse lattice, so that touching edges are common.
OverlapBox RandomBox(std::mt19937& rng, float range, float maxHalf) {
    std::uniform_int_distribution<int> pos(-static_cast<int>(range * 20), static_cast<int>(range * 20));
    std::uniform_int_distribution<int> half(0, static_cast<int>(maxHalf * 20));
    return {pos(rng) * 0.05f, pos(rng) * 0.05f, half(rng) * 0.05f, half(rng) * 0.05f};
}

TEST(GridAgainstAllPairs, SameHitsInTheSameOrderOnAThousandRandomFields) {
    std::mt19937 rng(20261226);
    std::size_t totalHits = 0;
    for (int field = 0; field < 1000; ++field) {
        std::uniform_int_distribution<int> count(0, 150);
        const float range = 1.0f + static_cast<float>(field % 10);
        std::vector<OverlapBox> targets(static_cast<std::size_t>(count(rng)));
        for (auto& t : targets) t = RandomBox(rng, range, field % 7 == 0 ? 3.0f : 0.6f);
        std::vector<std::uint8_t> can(targets.size());
        for (auto& c : can) c = rng() % 5 == 0 ? 0 : 1;
        CheckColliderWithObject grid, plain;
        grid.Build(targets.data(), can.data(), targets.size(), Search::Grid);
        plain.Build(targets.data(), can.data(), targets.size(), Search::AllPairs);
        ASSERT_TRUE(grid.usesGrid());
        for (int i = 0; i < 200; ++i) {
            const OverlapBox b = RandomBox(rng, range + 1.0f, 0.5f);
            std::vector<std::size_t> a, p;
            grid.ForEachHit(b, [&](std::size_t j) { a.push_back(j); });
            plain.ForEachHit(b, [&](std::size_t j) { p.push_back(j); });
            ASSERT_EQ(a, p) << "field " << field << " bullet " << i;
            totalHits += a.size();
        }
    }
    EXPECT_GT(totalHits, 10000u);  // the fields are not empty
}

// A bullet over 0 to 40 and 64 stacked targets among others around it:
// the counts on both sides of the grid's room for one bullet's hits.
TEST(GridAgainstAllPairs, EveryHitOfABulletOverManyTargetsInAscendingOrder) {
    std::mt19937 rng(31);
    for (std::size_t stacked : {0, 1, 2, 3, 4, 5, 7, 8, 9, 28, 29, 30, 31, 32, 33, 34, 35, 40, 64}) {
        std::vector<OverlapBox> targets;
        std::uniform_real_distribution<float> around(-6.0f, 6.0f);
        for (int j = 0; j < 60; ++j) targets.push_back({around(rng), around(rng), 0.3f, 0.3f});
        for (std::size_t j = 0; j < stacked; ++j) {
            const std::size_t at = rng() % (targets.size() + 1);
            targets.insert(targets.begin() + static_cast<std::ptrdiff_t>(at),
                           OverlapBox{0.1f, -0.1f, 0.5f, 0.5f});
        }
        std::vector<std::uint8_t> can(targets.size(), 1);
        CheckColliderWithObject grid, plain;
        grid.Build(targets.data(), can.data(), targets.size(), Search::Grid);
        plain.Build(targets.data(), can.data(), targets.size(), Search::AllPairs);
        const OverlapBox bullet{0, 0, 0.1f, 0.1f};
        std::vector<std::size_t> a, p;
        grid.ForEachHit(bullet, [&](std::size_t j) { a.push_back(j); });
        plain.ForEachHit(bullet, [&](std::size_t j) { p.push_back(j); });
        EXPECT_EQ(a, p) << stacked << " stacked";
        EXPECT_GE(a.size(), stacked);
    }
}

// A unit destroyed between steps and another listed in its place: the new
// one takes the hits, whether or not it reuses the old one's memory.
TEST_F(OverlapTest, AUnitReplacedInItsListSlotBetweenStepsTakesTheHits) {
    auto pass = EnemyPass();
    manager->SetListUpdate({pass});
    Bullet(0, 0, 0.2f, true);  // id 0, piercing: hits every step
    Unit(0, 0, 1, 1, 100);
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{0, 0}}));
    for (int round = 0; round < 3; ++round) {
        engine::Object::DestroyImmediate(enemies[0]->gameObject());
        enemies.clear();
        bullet_test::TestUnit* next = Unit(0, 0, 1, 1, 100);
        next->id = 10 + round;
        log.clear();
        timer->Tick(0.02f);
        EXPECT_EQ(log, (std::vector<Hit>{{0, 10 + round}})) << "round " << round;
        EXPECT_EQ(next->hp, 99);
    }
    // A list that shrinks and grows again.
    enemies.push_back(nullptr);
    Unit(0, 0, 1, 1, 100)->id = 20;
    log.clear();
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{0, 12}, {0, 20}}));
    enemies.resize(1);
    log.clear();
    timer->Tick(0.02f);
    EXPECT_EQ(log, (std::vector<Hit>{{0, 12}}));
}

TEST_F(OverlapTest, WholePassesGiveTheSameHitSequenceWithEitherSearch) {
    std::mt19937 rng(7);
    std::size_t total = 0;
    for (int field = 0; field < 1000; ++field) {
        std::vector<std::vector<Hit>> runs;
        const unsigned seed = rng();
        for (Search s : {Search::AllPairs, Search::Grid}) {
            std::mt19937 f(seed);
            for (IObject* e : enemies) engine::Object::DestroyImmediate(e->gameObject());
            enemies.clear();
            manager->RemoveAllBulletAppear();
            log.clear();
            nextBulletId = 0;
            for (int j = 0; j < 30; ++j) {
                const OverlapBox t = RandomBox(f, 3.0f, 0.6f);
                Unit(t.cx, t.cy, t.hx * 2, t.hy * 2, 1 + f() % 3);
            }
            for (int i = 0; i < 60; ++i) {
                const OverlapBox b = RandomBox(f, 4.0f, 0.3f);
                Bullet(b.cx, b.cy, b.hx * 2, f() % 4 == 0);
            }
            RunOnly(EnemyPass(s));
            runs.push_back(log);
        }
        ASSERT_EQ(runs[0], runs[1]) << "field " << field;
        total += runs[0].size();
    }
    EXPECT_GT(total, 5000u);  // the fields are not empty
}

}  // namespace
