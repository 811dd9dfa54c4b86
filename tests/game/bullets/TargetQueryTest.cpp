/*
 * Checks that the target searches used within a step pick exactly the units that the plain walks
 * over the list pick. The larger comparisons take the expected answer from a plain walk or from a
 * finder outside a step, then ask again while a TargetQuery::StepScope is open. Since ties are
 * common and some searches are random, both sides must agree on list order and on the draws from
 * engine::Random. The other tests cover changes during a step, the packed TargetList and its
 * switch, and the search through a shooter's own competitors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "../battle/TestUnit.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/find/AbsFindEnemy.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/battle/find/TargetList.h"
#include "game/battle/find/TargetWalk.h"
#include "game/bullets/pipeline/TargetQuery.h"
#include "support/HeadlessApp.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// A seeded field of units on a half-unit lattice (so many are equally
// near), some dead, some destroyed, a few far off, and a shooter.
class TargetQueryTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        auto* field = engine::GameObject::Create("Field")->AddComponent<ScenePlayController>();
        field->boundDamageL = -8, field->boundDamageR = 8, field->boundDamageD = -6, field->boundDamageT = 6;
        shooter = Unit(0, -5, 100);
        shooter->IdGroup = 0;
        list.clear();
    }

    // Only creates the unit; the caller adds it to a list, which is how the shooter stays out of
    // the candidates.
    TestUnit* Unit(float x, float y, double hp) {
        auto* u = engine::GameObject::Create("Unit")->AddComponent<TestUnit>();
        u->transform()->SetPosition({x, y, 0});
        u->hp = hp;
        u->IdGroup = 1;
        return u;
    }

    // count units on a lattice of step 0.5 over +-spread x +-0.7 spread;
    // with far, now and then one 150 units off.
    void Field(int count, std::uint32_t seed, int spread = 20, bool far = true) {
        std::mt19937 rng(seed);
        auto lattice = [&](int half) {
            // The cast to int comes before the subtraction so that the result can go negative: a
            // half of 20 draws 0 to 40, shifts it to -20 to 20 and gives -10 to 10.
            return 0.5f * static_cast<float>(static_cast<int>(rng() % (2 * half + 1)) - half);
        };
        for (int i = 0; i < count; ++i) {
            // With far off no number is drawn here, so the same seed lays out a different field.
            const bool off = far && rng() % 13 == 0;
            const float x = off ? 150.0f + lattice(40) : lattice(spread);
            const float y = off ? lattice(40) : lattice(spread * 7 / 10);
            TestUnit* u = Unit(x, y, rng() % 5 == 0 ? 0.0 : 100.0);
            list.emplace_back(u);
            // Destroyed after it was listed, so its entry stays behind as an empty one that the
            // searches have to pass over.
            if (rng() % 17 == 0) engine::Object::DestroyImmediate(u->gameObject());
        }
    }

    // Ids of about a fifth of the live entries.
    std::vector<int> SomeIds(std::mt19937& rng) {
        std::vector<int> ids;
        for (const auto& e : list)
            if (e && rng() % 5 == 0) ids.push_back(e->gameObject()->GetInstanceID());
        return ids;
    }

    TestUnit* shooter = nullptr;
    IObjectList list;
};

TEST_F(TargetQueryTest, TheStepsWalksAnswerAsThePlainWalksWithDeadUnitsExclusionsAndTies) {
    struct Range {
        float minSq, maxSq;
    };
    // Limits are squared distances: 2.25 to 30 means from 1.5 to about 5.5 units, and 10000 means
    // 100 units, short of the far units seen from the middle. A lower limit of -1 lies below any
    // square, so a unit right at the point still counts.
    const Range ranges[] = {
        {-1.0f, kInf}, {-1.0f, 10000.0f}, {1.0f, 10000.0f}, {-1.0f, 4.0f}, {2.25f, 30.0f}};
    struct Spread {
        int count, spread;
        bool far;
    };
    // Below and above the grid's 24; dense, sparse and stretched by far units.
    for (const Spread& f : {Spread{0, 20, true}, Spread{1, 20, true}, Spread{8, 20, true},
                            Spread{23, 20, true}, Spread{24, 20, true}, Spread{40, 20, false},
                            Spread{40, 60, false}, Spread{200, 20, true}, Spread{200, 30, false}}) {
        const int count = f.count;
        list.clear();
        Field(count, 100u + static_cast<std::uint32_t>(count + f.spread), f.spread, f.far);
        std::mt19937 rng(7u * static_cast<std::uint32_t>(count) + 1u);
        for (int probe = 0; probe < 150; ++probe) {
            // Lattice points, points between them and odd ones; now and then far off.
            const auto around = [&](int half) {
                // Steps of 0.25 put probes on lattice points and midway between them, where ties
                // arise; every third probe adds up to 0.234 to leave the lattice.
                return 0.25f * static_cast<float>(static_cast<int>(rng() % (4 * half + 1)) - 2 * half) +
                       (probe % 3 == 0 ? 0.013f * static_cast<float>(rng() % 19) : 0.0f);
            };
            const float x = around(f.spread + 4) + (probe % 9 == 0 ? 90.0f : 0.0f);
            const float y = around(f.spread * 7 / 10 + 3);
            const engine::Vector3 from{x, y, 0};
            const std::vector<int> except = SomeIds(rng);
            const bool front = probe % 2 == 0;
            const auto takes = [&](IObject& u, engine::Vector3 q) {
                return u.HpCurrent() > 0 && !AbsFindEnemy::CheckEnemyInExcept(&u, except) &&
                       (!front || q.y >= y);
            };
            const TargetWalk::Test test = TargetWalk::Of(takes);
            std::vector<IObject*> plain;
            for (const Range& r : ranges)
                plain.push_back(TargetWalk::PlainNearest(list, from, r.minSq, r.maxSq, test));
            {
                // Twice over in one step: the first searches read the copy through, the later ones its grid.
                const TargetQuery::StepScope step;
                for (int round = 0; round < 2; ++round)
                    for (std::size_t k = 0; k < std::size(ranges); ++k)
                        EXPECT_EQ(TargetQuery::Nearest(list, from, ranges[k].minSq, ranges[k].maxSq, test),
                                  plain[k])
                            << count << " units, from " << x << "," << y << " range " << ranges[k].minSq
                            << ".." << ranges[k].maxSq << " round " << round;
            }
            // The same draws: the same unit, and the source where the plain walk leaves it.
            engine::Random::Seed(900u + static_cast<unsigned>(probe));
            IObject* shuffled = TargetWalk::PlainFirstShuffled(list, test);
            // The next value shows how far the walk advanced the source; a step walk that found
            // the same unit with more or fewer draws would be caught by the comparison below.
            const float after = engine::Random::Value();
            engine::Random::Seed(900u + static_cast<unsigned>(probe));
            const TargetQuery::StepScope step;
            EXPECT_EQ(TargetWalk::FirstShuffled(list, test), shuffled) << count << " units, probe " << probe;
            EXPECT_EQ(engine::Random::Value(), after);
        }
    }
}

TEST_F(TargetQueryTest, FindersInsideAStepChooseAsOutsideIt) {
    Field(60, 3);
    struct Case {
        TYPE_FIND_ENEMY type;
        bool chain;
    };
    std::mt19937 rng(11);
    for (const Case& c : {Case{TYPE_FIND_ENEMY::NEAREST, false}, Case{TYPE_FIND_ENEMY::NEAREST, true},
                          Case{TYPE_FIND_ENEMY::RANDOM, false}}) {
        auto finder = FindEnemyFactory::Create(c.type, c.chain);
        finder->Init(shooter);
        for (int probe = 0; probe < 60; ++probe) {
            const engine::Vector3 from{0.5f * static_cast<float>(static_cast<int>(rng() % 41) - 20),
                                       0.5f * static_cast<float>(static_cast<int>(rng() % 29) - 14), 0};
            const std::vector<int> except = SomeIds(rng);
            // The same seed precedes both groups of three calls, and the calls keep their order,
            // because the RANDOM finder's answer depends on the draws made before it.
            engine::Random::Seed(probe);
            IObject* plainFrom = finder->Find(list, from);
            IObject* plainExcept = finder->Find(list, from, except);
            IObject* plainShooter = finder->Find(list);
            engine::Random::Seed(probe);
            const TargetQuery::StepScope step;
            EXPECT_EQ(finder->Find(list, from), plainFrom) << probe;
            EXPECT_EQ(finder->Find(list, from, except), plainExcept) << probe;
            EXPECT_EQ(finder->Find(list), plainShooter) << probe;
        }
    }
}

TEST_F(TargetQueryTest, AListThatChangesWithinAStepIsCopiedAgainAndLivenessIsReadLive) {
    Field(30, 5);
    const auto any = [](IObject& u, engine::Vector3) { return u.HpCurrent() > 0; };
    const engine::Vector3 from{3.2f, 1.1f, 0};
    // Stays open to the end of the test, so the changes below happen after the first search has
    // had the chance to copy the list.
    const TargetQuery::StepScope step;
    IObject* first = TargetQuery::Nearest(list, from, -1.0f, kInf, TargetWalk::Of(any));
    ASSERT_NE(first, nullptr);
    // Killed by a hit within the step: passed over at once.
    static_cast<TestUnit*>(first)->hp = 0;
    // Still the same step, with the list itself untouched, so only a fresh read of the unit's
    // health can rule it out.
    IObject* second = TargetQuery::Nearest(list, from, -1.0f, kInf, TargetWalk::Of(any));
    EXPECT_NE(second, first);
    EXPECT_EQ(second, TargetWalk::PlainNearest(list, from, -1.0f, kInf, TargetWalk::Of(any)));
    // A unit joining (the list's storage or size changes) is seen.
    TestUnit* joined = Unit(from.x, from.y, 100);
    // Reserving beyond the capacity moves the storage before the size grows. The new unit stands
    // at distance 0, so an answer from the old copy would show as a different unit.
    list.reserve(list.capacity() + 8);
    list.emplace_back(joined);
    EXPECT_EQ(TargetQuery::Nearest(list, from, -1.0f, kInf, TargetWalk::Of(any)), joined);
}

TEST_F(TargetQueryTest, AStepOpensThePackedTargetListsUnlessCopiesAreOff) {
    Field(10, 8);
    {
        const TargetQuery::StepScope step;
        const TargetList* pack = TargetList::Of(list);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->size(), list.size());
    }
    EXPECT_FALSE(TargetList::InStep());
    // The switch outlives the scope, so it is turned back on below; the check in between uses
    // EXPECT, which lets that line run even when it fails.
    TargetQuery::SetCopies(false);
    {
        const TargetQuery::StepScope step;
        EXPECT_EQ(TargetList::Of(list), nullptr);
    }
    TargetQuery::SetCopies(true);
}

TEST_F(TargetQueryTest, TheNearestCompetitorKeepsOrSkipsDeadUnits) {
    auto own = std::make_shared<IObjectList>();
    shooter->Competitor = own;
    TestUnit* dead = Unit(1, 0, 0);
    TestUnit* live = Unit(2, 0, 100);
    TestUnit* tie = Unit(-2, 0, 100);  // as near as live, listed later
    own->emplace_back(dead);
    own->emplace_back(live);
    own->emplace_back(tie);
    for (bool inStep : {false, true}) {
        std::unique_ptr<TargetQuery::StepScope> step;
        if (inStep) step = std::make_unique<TargetQuery::StepScope>();
        // The dead unit is 1 away and wins while the dead count; once they are skipped, live and
        // tie are both 2 away and the one listed first is chosen.
        EXPECT_EQ(TargetQuery::NearestCompetitor(*shooter, {0, 0, 0}, false), dead) << inStep;
        EXPECT_EQ(TargetQuery::NearestCompetitor(*shooter, {0, 0, 0}, true), live) << inStep;
    }
    shooter->Competitor.reset();
    // Without a competitor list there is nothing to search, and the answer is null.
    EXPECT_EQ(TargetQuery::NearestCompetitor(*shooter, {0, 0, 0}, true), nullptr);
}

}  // namespace
