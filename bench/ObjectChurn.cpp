// 1,000 objects spawned and 1,000 destroyed per frame among 2,000 or 20,000
// updating ones, against a pool of the same fields kept by value: a named
// object with its transform (position, rotation, scale, parent, children)
// and one behaviour with a virtual update, swap-removed and appended.
// Adding or removing one object must cost the same however many live.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "BenchCompare.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Application.h"

namespace {

// Objects removed and then added again in each iteration, so the population is back at its
// starting size when the iteration ends. It has to stay below the smallest benchmark argument,
// since the removal loops take `rng() % size()`, which must not reach a size of zero.
constexpr int kChurn = 1000;

class Spinner : public engine::Behaviour {
  public:
    float angle = 0.0f;

  protected:
    void Update() override { angle += 1.0f; }
};

struct PlainBehaviour {
    virtual ~PlainBehaviour() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBehaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};
struct PlainTransform {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale = engine::Vector3::one();
    PlainTransform* parent = nullptr;
    std::vector<PlainTransform*> children;
};
struct PlainObject {
    explicit PlainObject(std::string n) : name(std::move(n)) {}
    std::string name;
    PlainTransform transform;
    PlainSpinner behaviour;
};

// The argument is the number of live objects.
void BM_GoalObjectChurn(benchmark::State& state) {
    const int kLive = static_cast<int>(state.range(0));
    engine::Application app;
    std::vector<engine::GameObject*> live;
    // Removal comes before spawning in each iteration, so the size never passes `kLive` and the
    // vector does not reallocate while timed.
    live.reserve(kLive);
    auto spawn = [&] {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        go->AddComponent<Spinner>();
        live.push_back(go);
    };
    for (int i = 0; i < kLive; ++i) spawn();
    // One frame ahead of the timing, so first-frame work for the initial objects is not counted.
    app.Step(1.0f / 60.0f);

    std::vector<PlainObject> plain;
    plain.reserve(kLive);
    auto plainSpawn = [&] { plain.emplace_back("Unit"); };
    for (int i = 0; i < kLive; ++i) plainSpawn();

    std::mt19937 rng(5);
    bench_compare::Timer timer;
    // Seconds summed over the iterations: destroy calls, spawns, then the frame step.
    double phase[3] = {};
    for (auto _ : state) {
        timer.Base([&] {
            for (int i = 0; i < kChurn; ++i) {
                std::size_t at = rng() % plain.size();
                // Swap-remove: with 2000 elements and `at` 5, element 1999 moves into slot 5 and
                // the size becomes 1999. If `at` is the last slot, the element is moved onto
                // itself and popped at once, so its state no longer matters.
                plain[at] = std::move(plain.back());
                plain.pop_back();
            }
            for (int i = 0; i < kChurn; ++i) plainSpawn();
            for (auto& p : plain) static_cast<PlainBehaviour&>(p.behaviour).Update();
        });
        timer.Ours([&] {
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kChurn; ++i) {
                std::size_t at = rng() % live.size();
                // Must come before the slot is overwritten, which drops the pointer. Only the call
                // itself counts here; work the engine leaves for the frame lands in `phase[2]`.
                engine::Object::Destroy(live[at]);
                live[at] = live.back();
                live.pop_back();
            }
            auto t1 = std::chrono::steady_clock::now();
            for (int i = 0; i < kChurn; ++i) spawn();
            auto t2 = std::chrono::steady_clock::now();
            app.Step(1.0f / 60.0f);
            auto t3 = std::chrono::steady_clock::now();
            phase[0] += std::chrono::duration<double>(t1 - t0).count();
            phase[1] += std::chrono::duration<double>(t2 - t1).count();
            phase[2] += std::chrono::duration<double>(t3 - t2).count();
        });
    }
    timer.Report(state, 1);
    const double it = static_cast<double>(state.iterations());
    // Mean microseconds per iteration for all `kChurn` objects together: 0.5 s over 100 iterations
    // gives 5000.
    state.counters["req_us"] = phase[0] / it * 1e6;
    state.counters["spawn_us"] = phase[1] / it * 1e6;
    state.counters["step_us"] = phase[2] / it * 1e6;
    state.counters["objects"] = static_cast<double>(live.size());
}
BENCHMARK(BM_GoalObjectChurn)->Arg(20000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
