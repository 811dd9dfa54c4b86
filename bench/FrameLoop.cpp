// The frame loop with many behaviours: dispatch cost per frame and proof that
// a steady frame allocates nothing (counted by the replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/CountingAllocator.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Application.h"

namespace {

class Spinner : public engine::Behaviour {
  public:
    float angle = 0.0f;

  protected:
    void Update() override { angle += 1.0f; }
};

class Stepper : public engine::Behaviour {
  public:
    int steps = 0;

  protected:
    void FixedUpdate() override { ++steps; }
    void LateUpdate() override { --steps; }
};

void BM_FrameLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Application app;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        go->AddComponent<Spinner>();
        if (i % 10 == 0) go->AddComponent<Stepper>();
    }
    // Warm up: Start runs, lists settle, buffers reach their size.
    for (int i = 0; i < 3; ++i) app.Step(1.0f / 60.0f);

    long long before = gAllocations.load();
    long long frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        ++frames;
    }
    long long allocs = gAllocations.load() - before;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["behaviours"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
