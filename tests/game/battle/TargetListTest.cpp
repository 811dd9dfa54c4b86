/*
 * Checks that choosing a target from the packed copy of a unit list gives the same answer as
 * walking the list itself. A pack can be had only while a StepScope is alive; outside one
 * TargetList::Of returns null and the finders walk the units. The tests therefore search once
 * outside a scope and once inside and compare, or compare the rows with the live units after hits,
 * deaths and joins. Two further tests hold the quick frontal test to the arc tangent and require
 * warmed-up searches to allocate nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Random.h"
#include "game/battle/EnemyParameter.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/find/AbsFindEnemy.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/battle/find/TargetList.h"
#include "support/HeadlessApp.h"
#include "support/MainThreadAllocations.h"

namespace {

// A target whose hit points live where an enemy's do, so its hits go
// through the game's own hit point writes.
class PackedUnit : public IObject {
  public:
    EnemyParameter parameter;
    double HpCurrent() const override { return parameter.HpCurrent; }
    double HpMax() const override { return parameter.HpMax(); }
    float DPS() const override { return 0; }
    bool IsDie() const override { return parameter.HpCurrent <= 0; }
    bool IsAttack() const override { return false; }
    void AutoDie() override { parameter.SetHpCurrent(0); }
    // Only atk counts here; the other arguments exist to match the interface.
    void HP(float atk, ELEMENT, float, bool, float, HERO, int) override { parameter.TakeDamage(atk); }
};

// The frontal test as written: the arc tangent every time.
bool ExactInFront(float turn, engine::Vector3 p, engine::Vector3 q) {
    // With turn 0 a target straight above gives 0 and is in front, while one straight below gives
    // 180 and is not. A turn of 180 swaps the two. The limits themselves are outside, and a NaN
    // angle fails both comparisons, so it counts as not in front.
    const float d = engine::Mathf::Wrap360(engine::Mathf::AngleFromUp360(p.x, p.y, q.x, q.y) + turn);
    return d < 120.0f || d > 240.0f;
}

// The using-declaration makes InFront public, so a test can call it as Probe::InFront without
// creating a finder.
struct Probe : AbsFindEnemy {
    using AbsFindEnemy::InFront;
    IObject* Search(const IObjectList&, engine::Vector3, const std::vector<int>*) override { return nullptr; }
};

class TargetListTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        auto* field = engine::GameObject::Create("Field")->AddComponent<ScenePlayController>();
        // Set by hand as there is no camera. Field places its units within x -8..8 and y -5..5, so
        // they all lie inside these bounds.
        field->boundDamageL = -9, field->boundDamageR = 9, field->boundDamageD = -6, field->boundDamageT = 6;
        shooter = Unit(0, 0, 100);
        // Unit puts everything on side 1; the shooter belongs to the opposite side.
        shooter->IdGroup = 0;
    }

    // The box width depends on x, so boxes at different places differ and a swapped row shows: at
    // x 3 the box is 0.8 wide and its half width 0.4. Without a box mBoxs stays null, which HasBox
    // has to report.
    PackedUnit* Unit(float x, float y, float hp, bool box = false) {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        auto* u = go->AddComponent<PackedUnit>();
        u->transform()->SetPosition({x, y, 0});
        u->parameter.Init(hp, 1, 0, ELEMENT::NONE);
        u->IdGroup = 1;
        if (box) {
            u->mBoxs = go->AddComponent<engine::BoxCollider2D>();
            u->mBoxs->SetSize({0.5f + 0.1f * x, 0.75f});
        }
        return u;
    }

    // A seeded field on a half-unit lattice (many equally near, many
    // behind the shooter), a fifth dead, now and then one destroyed.
    void Field(int count, std::uint32_t seed) {
        // The sequence of mt19937 is fixed by the standard and reduced with a plain remainder, so
        // a seed gives the same field with every standard library.
        std::mt19937 rng(seed);
        const auto lattice = [&](int half) {
            // For half 16 the remainder is 0..32, shifted to -16..16 and halved to -8..8. The cast
            // to int comes before the subtraction, since an unsigned value would wrap below zero.
            return 0.5f * static_cast<float>(static_cast<int>(rng() % (2 * half + 1)) - half);
        };
        for (int i = 0; i < count; ++i) {
            const float x = lattice(16), y = lattice(10);
            // Living units get 25, 50, 75 or 100 hit points, so the search for the lowest often
            // meets ties.
            PackedUnit* u = Unit(x, y, rng() % 5 == 0 ? 0.0f : static_cast<float>(1 + rng() % 4) * 25.0f);
            list.emplace_back(u);
            // Destroyed only after it was added, so the list keeps an entry that reads as null.
            if (rng() % 19 == 0) engine::Object::DestroyImmediate(u->gameObject());
        }
    }

    // Each row as the unit it packs stands now.
    void ExpectRowsAgree(const TargetList& pack) {
        // The sizes must match before the rows are indexed. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_EQ(pack.size(), list.size());
        const double* hp = pack.Hp();
        for (std::size_t i = 0; i < list.size(); ++i) {
            IObject* u = list[i].get();
            EXPECT_EQ(pack.UnitAt(i), u) << i;
            // A destroyed unit keeps its row, with a null unit and 0 hit points, so the rows after
            // it still match their list indices.
            if (!u) {
                EXPECT_EQ(hp[i], 0.0) << i;
                continue;
            }
            const engine::Vector3 p = u->transform()->position();
            EXPECT_EQ(pack.X(i), p.x) << i;
            EXPECT_EQ(pack.Y(i), p.y) << i;
            EXPECT_EQ(pack.InstanceId(i), u->gameObject()->GetInstanceID()) << i;
            EXPECT_EQ(pack.Side(i), u->IdGroup) << i;
            EXPECT_EQ(hp[i], u->HpCurrent()) << i;
            EXPECT_EQ(pack.HasBox(i), u->mBoxs != nullptr) << i;
            if (u->mBoxs) {
                EXPECT_EQ(pack.HalfWidth(i), u->mBoxs->bounds().size.x * 0.5f) << i;
                EXPECT_EQ(pack.HalfHeight(i), u->mBoxs->bounds().size.y * 0.5f) << i;
            }
        }
    }

    PackedUnit* shooter = nullptr;
    IObjectList list;
};

TEST_F(TargetListTest, ThePackAndTheUnitsAgreeAfterStepsWithUnitsJoiningDyingAndLeaving) {
    for (int i = 0; i < 12; ++i) list.emplace_back(Unit(0.5f * i, 1.0f - 0.25f * i, 40.0f, i % 3 == 0));
    EXPECT_EQ(TargetList::Of(list), nullptr);  // no step, no pack
    for (int step = 0; step < 6; ++step) {
        {
            // The scope ends before the units are moved below, so each round packs their new
            // positions.
            const TargetList::StepScope scope;
            const TargetList* pack = TargetList::Of(list);
            ASSERT_NE(pack, nullptr);
            ExpectRowsAgree(*pack);
            // The same address shows that a second request in the step reuses the pack.
            EXPECT_EQ(TargetList::Of(list), pack);  // once per step
            // Hits within the step: their rows follow; a destroyed unit reads as gone.
            auto* hit = static_cast<PackedUnit*>(list[static_cast<std::size_t>(step)].get());
            // Each step hits a different entry, taking it from 40 to 25. At step 2 AutoDie then
            // brings the row to 0, and at step 4 the unit at index 7 is destroyed as well.
            hit->HP(15.0f, ELEMENT::NONE, 0, false, 0, HERO::NONE, 0);
            if (step == 2) hit->AutoDie();
            if (step == 4) engine::Object::Destroy(list[7].get()->gameObject());
            ExpectRowsAgree(*TargetList::Of(list));
        }
        // Between steps units move, join and leave.
        list[1]->transform()->SetPosition({3.0f, static_cast<float>(step), 0});
        list.emplace_back(Unit(-2.0f - step, 0.5f * step, 10.0f + step, step % 2 == 0));
        // The erase shifts the later units down one row. Together with the join above it leaves
        // the size at 13 for both step 1 and step 2, so an unchanged size does not mean an
        // unchanged list.
        if (step % 2 == 1) list.erase(list.begin() + 3);
    }
    // A unit joining within a step is packed at the next search.
    const TargetList::StepScope scope;
    TargetList::Of(list);
    // Reserving beyond the capacity moves the list's storage while a pack of it exists, so the
    // pack must cope with a new address as well as a new unit.
    list.reserve(list.capacity() + 4);
    list.emplace_back(Unit(1, 1, 5));
    ExpectRowsAgree(*TargetList::Of(list));
}

TEST_F(TargetListTest, EachFinderChoosesFromThePackAsFromTheList) {
    struct Case {
        TYPE_FIND_ENEMY type;
        bool chain;
    };
    const Case cases[] = {{TYPE_FIND_ENEMY::FIRST_WAVE, false},
                          {TYPE_FIND_ENEMY::NEAREST, false},
                          {TYPE_FIND_ENEMY::MIN_HP, false},
                          {TYPE_FIND_ENEMY::RANDOM, false},
                          {TYPE_FIND_ENEMY::NEAREST, true}};
    // Includes the empty list and a single unit, where a finder may have nothing to choose.
    for (int count : {0, 1, 7, 60, 300}) {
        list.clear();
        Field(count, 40u + static_cast<std::uint32_t>(count));
        std::mt19937 rng(static_cast<std::uint32_t>(count) + 3u);
        for (const Case& c : cases) {
            auto finder = FindEnemyFactory::Create(c.type, c.chain);
            for (int probe = 0; probe < 40; ++probe) {
                // The side is set before Init, so the finder is initialised with the shooter's
                // current side.
                shooter->IdGroup = probe % 4 == 3 ? 1 : 0;  // now and then facing the other way
                finder->Init(shooter);
                // The shooter stands on the same half-unit lattice as the targets, so equal
                // distances and a target at its exact position do occur.
                const engine::Vector3 from{0.5f * static_cast<float>(static_cast<int>(rng() % 33) - 16),
                                           0.5f * static_cast<float>(static_cast<int>(rng() % 21) - 10), 0};
                shooter->transform()->SetPosition(from);
                std::vector<int> except;
                // Excludes about a quarter of the units. Destroyed ones are skipped because they
                // have no instance id to read.
                for (const auto& e : list)
                    if (e && rng() % 4 == 0) except.push_back(e->gameObject()->GetInstanceID());
                // Outside a step the lists are walked; inside, their packs.
                IObject* plain[3];
                // The same seed is set again before the packed searches, so RANDOM can be compared
                // draw for draw.
                engine::Random::Seed(500u + static_cast<unsigned>(probe));
                plain[0] = finder->Find(list);
                plain[1] = finder->Find(list, from);
                plain[2] = finder->Find(list, from, except);
                // The next value shows how far the generator has moved. A packed search that drew
                // more or fewer numbers would be caught here even if it chose the same target.
                const float after = engine::Random::Value();
                engine::Random::Seed(500u + static_cast<unsigned>(probe));
                // Opened only after the plain answers are stored, and closed at the end of this
                // probe, before the shooter moves again.
                const TargetList::StepScope step;
                EXPECT_EQ(finder->Find(list), plain[0])
                    << count << " " << EnumName(c.type) << c.chain << probe;
                EXPECT_EQ(finder->Find(list, from), plain[1]) << count << " " << EnumName(c.type) << probe;
                EXPECT_EQ(finder->Find(list, from, except), plain[2])
                    << count << " " << EnumName(c.type) << probe;
                EXPECT_EQ(engine::Random::Value(), after) << "the same draws";
            }
        }
    }
}

TEST_F(TargetListTest, TheLowestHitPointsFollowHitsWithinTheStep) {
    PackedUnit* a = Unit(3, 0, 50);
    PackedUnit* b = Unit(4, 0, 60);
    list = {a, b};
    auto finder = FindEnemyFactory::Create(TYPE_FIND_ENEMY::MIN_HP);
    finder->Init(shooter);
    // One scope covers all three searches, so the later ones must see the hits made after the pack
    // was first used.
    const TargetList::StepScope step;
    EXPECT_EQ(finder->Find(list), a);
    // 60 - 20 = 40 puts b below a's 50. Once b is dead its 0 hit points must not win, so a is
    // chosen again.
    b->HP(20.0f, ELEMENT::NONE, 0, false, 0, HERO::NONE, 0);
    EXPECT_EQ(finder->Find(list), b);
    b->AutoDie();
    EXPECT_EQ(finder->Find(list), a);
}

TEST_F(TargetListTest, TheQuickFrontalTestAnswersAsTheArcTangent) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Special cases: a target on the shooter, the axes, infinities, NaN, and values so small that
    // their product underflows to zero. With no turn and the shooter at the origin, (5, -2) is
    // about 112 degrees from up and in front, while (5, -5) is at 135 and is not.
    std::vector<engine::Vector3> points = {{0, 0, 0},
                                           {5, 0, 0},
                                           {-5, 0, 0},
                                           {0, 5, 0},
                                           {0, -5, 0},
                                           {5, -2, 0},
                                           {5, -5, 0},
                                           {inf, 0, 0},
                                           {0, -inf, 0},
                                           {inf, -inf, 0},
                                           {nan, 1, 0},
                                           {1, nan, 0},
                                           {1e-45f, -1e-45f, 0},
                                           {3e-45f, -1.4e-45f, 0}};
    // Around the cone's edges (60 degrees off straight down or up) and everywhere else.
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f), radius(1e-3f, 300.0f), edge(-0.5f, 0.5f);
    for (int i = 0; i < 20000; ++i) {
        // Odd i takes any angle. Even i stays within half a degree of an edge: i = 0 gives 120, 2
        // gives 240, 4 gives 300 and 6 gives 420, which is 60. The first two are the edges for
        // turn 0, the last two for turn 180.
        const float deg =
            i % 2 ? angle(rng) : (i % 4 == 0 ? 120.0f : 240.0f) + (i % 8 < 4 ? 0.0f : 180.0f) + edge(rng);
        const float r = radius(rng), rad = deg * engine::Mathf::Deg2Rad;
        points.push_back({-r * std::sin(rad), r * std::cos(rad), 0});
    }
    for (float turn : {0.0f, 180.0f, 90.0f})
        for (engine::Vector3 from : {engine::Vector3{0, 0, 0}, engine::Vector3{2.5f, -1.25f, 0}})
            for (const engine::Vector3& q : points) {
                // Both tests receive the same rounded point, so a difference can come only from
                // their own arithmetic.
                const engine::Vector3 at{from.x + q.x, from.y + q.y, 0};
                EXPECT_EQ(Probe::InFront(turn, from, at), ExactInFront(turn, from, at))
                    << "turn " << turn << " from " << from.x << "," << from.y << " to " << at.x << ","
                    << at.y;
            }
}

TEST_F(TargetListTest, WarmStepsOfSearchesAllocateNothing) {
    using testing_support::MainThreadAllocations;
    if (!MainThreadAllocations::kCounting)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Field(200, 77);
    std::vector<std::unique_ptr<IFindEnemy>> finders;
    for (auto type : {TYPE_FIND_ENEMY::FIRST_WAVE, TYPE_FIND_ENEMY::NEAREST, TYPE_FIND_ENEMY::MIN_HP,
                      TYPE_FIND_ENEMY::RANDOM})
        finders.push_back(FindEnemyFactory::Create(type));
    finders.push_back(FindEnemyFactory::Create(TYPE_FIND_ENEMY::NEAREST, true));
    // The entry may be one that Field destroyed; 0 then takes the place of its id.
    std::vector<int> except{list[3] ? list[3]->gameObject()->GetInstanceID() : 0};
    const auto steps = [&](int n) {
        for (int s = 0; s < n; ++s) {
            // A new scope for each round, so the packing itself is measured along with the
            // searches.
            const TargetList::StepScope step;
            for (auto& f : finders) {
                f->Init(shooter);
                f->Find(list);
                f->Find(list, {1, 1, 0}, except);
                // A hit of 0 runs the hit point write within the step without wearing the shooter
                // down.
                static_cast<PackedUnit*>(shooter)->HP(0.0f, ELEMENT::NONE, 0, false, 0, HERO::NONE, 0);
            }
        }
    };
    // The first rounds may allocate while buffers grow to the size of this field; the counted
    // rounds must manage with what is there.
    steps(2);  // warm
    MainThreadAllocations::Arm();
    steps(5);
    EXPECT_EQ(MainThreadAllocations::Disarm(), 0);
}

}  // namespace
