// Goal: 1,000 objects spawned and 1,000 destroyed per frame among 20,000
// updating ones, against a plain loop of the same work (a vector of heap
// objects with a virtual update, swap-removed and appended); ratio at least
// 0.33. Adding or removing one object must cost the same however many live.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "BenchCompare.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Application.h"

namespace {

constexpr int kChurn = 1000;

class Spinner : public engine::Behaviour {
  public:
    float angle = 0.0f;

  protected:
    void Update() override { angle += 1.0f; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

// The argument is the number of live objects: the goal is stated at 20,000;
// the run at 2,000 shows what the churn costs does not grow with the count.
void BM_GoalObjectChurn(benchmark::State& state) {
    const int kLive = static_cast<int>(state.range(0));
    engine::Application app;
    std::vector<engine::GameObject*> live;
    live.reserve(kLive);
    auto spawn = [&] {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        go->AddComponent<Spinner>();
        live.push_back(go);
    };
    for (int i = 0; i < kLive; ++i) spawn();
    app.Step(1.0f / 60.0f);

    std::vector<std::unique_ptr<PlainBase>> plain;
    for (int i = 0; i < kLive; ++i) plain.push_back(std::make_unique<PlainSpinner>());

    std::mt19937 rng(5);
    bench_compare::Timer timer;
    for (auto _ : state) {
        timer.Base([&] {
            for (int i = 0; i < kChurn; ++i) {
                std::size_t at = rng() % plain.size();
                plain[at] = std::move(plain.back());
                plain.pop_back();
            }
            for (int i = 0; i < kChurn; ++i) plain.push_back(std::make_unique<PlainSpinner>());
            for (auto& p : plain) p->Update();
        });
        timer.Ours([&] {
            for (int i = 0; i < kChurn; ++i) {
                std::size_t at = rng() % live.size();
                engine::Object::Destroy(live[at]);
                live[at] = live.back();
                live.pop_back();
            }
            for (int i = 0; i < kChurn; ++i) spawn();
            app.Step(1.0f / 60.0f);
        });
    }
    timer.Report(state, 1);
    state.counters["objects"] = static_cast<double>(live.size());
}
BENCHMARK(BM_GoalObjectChurn)->Arg(20000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
