// The enemy finders over a wave of 500 enemies, each search timed beside a
// plain scan of the same data (positions and hit points in a flat array,
// nearest live one, no frontal test); `ratio` is the plain scan's time over
// the finder's (larger is better).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/time/Application.h"
#include "game/battle/IObject.h"
#include "game/battle/find/FindEnemyFactory.h"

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

struct Plain {
    float x, y;
    double hp;
};

const Plain* PlainNearest(const std::vector<Plain>& all, float px, float py) {
    const Plain* choice = nullptr;
    float best = 10000.0f;
    for (const Plain& p : all) {
        if (p.hp <= 0) continue;
        float dx = p.x - px, dy = p.y - py, s = dx * dx + dy * dy;
        if (s < best) {
            best = s;
            choice = &p;
        }
    }
    return choice;
}

void BM_FindEnemy(benchmark::State& state) {
    const auto type = static_cast<TYPE_FIND_ENEMY>(state.range(0));
    engine::Application app;
    engine::Random::Seed(1);
    auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<BenchEnemy>();
    IObjectList enemies;
    std::vector<Plain> plain;
    for (int i = 0; i < 500; ++i) {
        auto* e = engine::GameObject::Create("Enemy")->AddComponent<BenchEnemy>();
        float x = engine::Random::Range(2.0f, 20.0f), y = engine::Random::Range(-6.0f, 6.0f);
        e->transform()->SetPosition({x, y, 0});
        e->hp = i % 7 == 0 ? 0 : 50 + i;  // a few dead ones among them
        e->IdGroup = 1;
        enemies.push_back(e);
        plain.push_back({x, y, e->hp});
    }
    auto finder = FindEnemyFactory::Create(type);
    finder->Init(shooter);
    finder->Find(enemies);  // warm the random finder's cache

    using Clock = std::chrono::steady_clock;
    double ours = 0, base = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(finder->Find(enemies));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(PlainNearest(plain, 0, 0));
        auto t2 = Clock::now();
        double d = std::chrono::duration<double>(t1 - t0).count();
        ours += d;
        base += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(d);
    }
    state.counters["ratio"] = ours > 0 ? base / ours : 0.0;
    state.SetLabel(std::string(EnumName(type)));
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FindEnemy)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
