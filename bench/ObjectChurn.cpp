// 1,000 objects spawned and 1,000 destroyed per frame among 2,000 or 20,000
// updating ones, against a pool of the same fields kept by value: a named
// object with its transform (position, rotation, scale, parent, children)
// and one behaviour with a virtual update, swap-removed and appended.
// Adding or removing one object must cost the same however many live.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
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
    live.reserve(kLive);
    auto spawn = [&] {
        engine::GameObject* go = engine::GameObject::Create("Unit");
        go->AddComponent<Spinner>();
        live.push_back(go);
    };
    for (int i = 0; i < kLive; ++i) spawn();
    app.Step(1.0f / 60.0f);

    std::vector<PlainObject> plain;
    plain.reserve(kLive);
    auto plainSpawn = [&] { plain.emplace_back("Unit"); };
    for (int i = 0; i < kLive; ++i) plainSpawn();

    std::mt19937 rng(5);
    bench_compare::Timer timer;
    for (auto _ : state) {
        timer.Base([&] {
            for (int i = 0; i < kChurn; ++i) {
                std::size_t at = rng() % plain.size();
                plain[at] = std::move(plain.back());
                plain.pop_back();
            }
            for (int i = 0; i < kChurn; ++i) plainSpawn();
            for (auto& p : plain) static_cast<PlainBehaviour&>(p.behaviour).Update();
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
