// The enemy finders over a wave of 500 enemies (a few dead, some behind the
// shooter, a few excluded), each search timed beside a flat scan of its own
// rule over the same data kept in one array (position, hit points, instance
// id): live, not excluded, in front of the shooter, then nearest, lowest hit
// points, first in the list, or first of a shuffled order drawn from the
// same seeded source. Both must choose the same enemy; `ratio` is the flat
// scan's time over the finder's (larger is better). The finders search
// within one open battle step, its target list packed once before the
// timed searches, as the step packs it once for all its searches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Application.h"
#include "game/battle/IObject.h"
#include "game/battle/find/FindEnemyFactory.h"
#include "game/battle/find/TargetList.h"
#include "game/config/GameEnumConverts.h"

namespace {

class BenchEnemy : public IObject {
  public:
    double hp = 100;
    double HpCurrent() const override { return hp; }
    double HpMax() const override { return 100; }
    float DPS() const override { return 1; }
    bool IsDie() const override { return hp <= 0; }
    bool IsAttack() const override { return true; }
    void AutoDie() override { hp = 0; }
};

struct Flat {
    float x, y;
    double hp;
    int id;
};

// The flat form of the finders' shared tests.
struct FlatRule {
    float px = 0, py = 0, turn = 0;
    const std::vector<int>* except = nullptr;

    bool Live(const Flat& e) const {
        if (e.hp <= 0.0) return false;
        return !except || std::find(except->begin(), except->end(), e.id) == except->end();
    }
    bool InFront(const Flat& e) const {
        const float d = engine::Mathf::Wrap360(engine::Mathf::AngleFromUp360(px, py, e.x, e.y) + turn);
        return d < 120.0f || d > 240.0f;
    }
    float Sqr(const Flat& e) const {
        const float dx = px - e.x, dy = py - e.y;
        return dx * dx + dy * dy;
    }
};

int FlatFind(TYPE_FIND_ENEMY type, const std::vector<Flat>& all, const FlatRule& rule,
             std::vector<int>& order) {
    switch (type) {
        case TYPE_FIND_ENEMY::NEAREST: {
            int choice = -1;
            float best = 10000.0f;
            for (const Flat& e : all) {
                if (!rule.Live(e)) continue;
                const float s = rule.Sqr(e);
                if (s < best && rule.InFront(e)) best = s, choice = e.id;
            }
            return choice;
        }
        case TYPE_FIND_ENEMY::MIN_HP: {
            int choice = -1;
            double best = std::numeric_limits<double>::infinity();
            for (const Flat& e : all)
                if (e.hp < best && rule.Live(e) && rule.InFront(e)) best = e.hp, choice = e.id;
            return choice;
        }
        case TYPE_FIND_ENEMY::RANDOM: {
            order.resize(all.size());
            for (std::size_t i = 0; i < all.size(); ++i) order[i] = static_cast<int>(i);
            engine::Random::Shuffle(order);
            for (int i : order)
                if (const Flat& e = all[static_cast<std::size_t>(i)]; rule.Live(e) && rule.InFront(e))
                    return e.id;
            return -1;
        }
        default:
            for (const Flat& e : all)
                if (rule.Live(e) && rule.InFront(e)) return e.id;
            return -1;
    }
}

// range(0): the finder; range(1): 1 searches with an exclusion list.
void BM_FindEnemy(benchmark::State& state) {
    const auto type = static_cast<TYPE_FIND_ENEMY>(state.range(0));
    const bool withExcept = state.range(1) != 0;
    engine::Application app;
    engine::Random::Seed(1);
    auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<BenchEnemy>();
    shooter->transform()->SetPosition({4.0f, 0.0f, 0});
    IObjectList enemies;
    std::vector<Flat> flat;
    std::vector<int> except;
    for (int i = 0; i < 500; ++i) {
        auto* e = engine::GameObject::Create("Enemy")->AddComponent<BenchEnemy>();
        const float x = engine::Random::Range(2.0f, 20.0f), y = engine::Random::Range(-6.0f, 6.0f);
        e->transform()->SetPosition({x, y, 0});
        e->hp = i % 7 == 0 ? 0 : 50 + (i * 37) % 400;  // a few dead ones among them
        e->IdGroup = 1;
        enemies.push_back(e);
        const int id = e->gameObject()->GetInstanceID();
        flat.push_back({x, y, e->hp, id});
        if (withExcept && i % 50 == 3) except.push_back(id);
    }
    auto finder = FindEnemyFactory::Create(type);
    finder->Init(shooter);
    const engine::Vector3 from = shooter->transform()->position();
    FlatRule rule{from.x, from.y, GameEnumConverts::Direction(shooter->IdGroup),
                  withExcept ? &except : nullptr};
    std::vector<int> order;
    const TargetList::StepScope step;
    TargetList::Of(enemies);              // the step's one packing of the list
    finder->Find(enemies, from, except);  // warm the random finder's cache
    FlatFind(type, flat, rule, order);

    using Clock = std::chrono::steady_clock;
    double ours = 0, base = 0;
    std::uint64_t seed = 2;
    // The two searches take turns at going first: the second of a pair replays
    // the same draws of the seeded source and runs measurably faster.
    bool oursFirst = true;
    for (auto _ : state) {
        IObject* found = nullptr;
        int flatFound = -1;
        Clock::time_point t0, t1, t2, t3;
        const auto runOurs = [&] {
            engine::Random::Seed(seed);
            t0 = Clock::now();
            found = withExcept ? finder->Find(enemies, from, except) : finder->Find(enemies, from);
            t1 = Clock::now();
        };
        const auto runFlat = [&] {
            engine::Random::Seed(seed);
            t2 = Clock::now();
            flatFound = FlatFind(type, flat, rule, order);
            t3 = Clock::now();
        };
        if (oursFirst) {
            runOurs();
            runFlat();
        } else {
            runFlat();
            runOurs();
        }
        oursFirst = !oursFirst;
        ++seed;
        const int foundId = found ? found->gameObject()->GetInstanceID() : -1;
        if (foundId != flatFound) return state.SkipWithError("the finder and the flat scan chose apart");
        const double d = std::chrono::duration<double>(t1 - t0).count();
        ours += d;
        base += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(d);
    }
    state.counters["ratio"] = ours > 0 ? base / ours : 0.0;
    state.SetLabel(std::string(EnumName(type)) + (withExcept ? " except" : ""));
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FindEnemy)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->UseManualTime()->Unit(benchmark::kMicrosecond);

// What a step pays once per list for the packed searches: packing the 500.
void BM_PackTargets(benchmark::State& state) {
    engine::Application app;
    IObjectList enemies;
    for (int i = 0; i < 500; ++i) {
        auto* e = engine::GameObject::Create("Enemy")->AddComponent<BenchEnemy>();
        e->transform()->SetPosition({0.04f * static_cast<float>(i), 0, 0});
        enemies.push_back(e);
    }
    for (auto _ : state) {
        const TargetList::StepScope step;
        benchmark::DoNotOptimize(TargetList::Of(enemies));
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_PackTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
