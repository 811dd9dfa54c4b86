// One fixed step of the bullet pipeline (movement, bounds, player bullets
// against 500 enemies) from 1k to 200k bullets, against two baselines run
// on the same field in the same run: the game's own step with the broad
// phase off (all pairs), and Box2D's dynamic tree as the broad phase. Each
// must hand over the same hits in the same order as ours; `ratio` is the
// baseline's time over ours. A third compares one thread with every core.

#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/jobs/JobScope.h"
#include "engine/jobs/ParallelFor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/BulletOverlapPass.h"
#include "game/bullets/pipeline/CheckColliderWithObject.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixTimer.h"

namespace {

using Hit = std::pair<int, int>;

class BenchEnemy : public IObject {
  public:
    double HpCurrent() const override { return 1e9; }
    double HpMax() const override { return 1e9; }
    float DPS() const override { return 0; }
    bool IsDie() const override { return false; }
    bool IsAttack() const override { return false; }
    void AutoDie() override {}
};

// Records each pair it is handed; flies on (so every step sees the same field).
class BenchBullet : public SalvixBullet {
  public:
    static inline std::vector<Hit>* log = nullptr;
    void OnCollider(IObject* unit) override {
        if (unit->HpCurrent() > 0) log->emplace_back(id, unit->id);
    }
};

// ---- The baselines --------------------------------------------------------
// The game's own step with the grid switched off (every bullet box against
// every target box) is the first; the second is what a user would pick for
// the broad phase instead: Box2D's dynamic tree, the targets' proxies moved
// every step and every bullet's box queried in parallel over the bullets.

class TreeOverlap : public IUpdateBullet {
  public:
    TreeOverlap(const std::vector<IObject*>* enemies, BulletFieldBounds b) : enemies_(enemies), bounds_(b) {}
    void Init() override {}
    void OnDestroy() override {}
    void Update(BulletList& bullets) override {
        if (proxies_.empty())
            for (IObject* e : *enemies_) proxies_.push_back(tree_.CreateProxy(Aabb(*e), e));
        for (std::size_t j = 0; j < proxies_.size(); ++j) {
            IObject* e = (*enemies_)[j];
            tree_.MoveProxy(proxies_[j], Aabb(*e), b2Vec2(0.0f, 0.0f));
        }
        const std::size_t n = bullets.size();
        if (hits_.size() < n) hits_.resize(n);
        engine::ParallelFor(
            n,
            [&](std::size_t i) {
                std::vector<int>& out = hits_[i];
                out.clear();
                const SalvixBullet* b = bullets[i];
                if (!b || b->typeBullet != TYPE_BULLET::PLAYER) return;
                const engine::Vector3 p = b->transform()->position();
                if (!(bounds_.boundDamageL < p.x && p.x < bounds_.boundDamageR && p.y < bounds_.boundDamageT))
                    return;
                const OverlapBox box = BulletOverlapPass::BulletBox(*b, p);
                Query q{this, box, &out};
                tree_.Query(&q, Aabb(box));
                std::sort(out.begin(), out.end());
            },
            256);
        for (std::size_t i = n; i-- > 0;) {
            SalvixBullet* b = bullets[i];
            if (!b) continue;
            for (int j : hits_[i]) b->OnCollider((*enemies_)[static_cast<std::size_t>(j)]);
        }
    }

  private:
    struct Query {
        const TreeOverlap* self;
        OverlapBox box;
        std::vector<int>* out;
        // The tree's boxes are fattened: the exact test picks the real pairs.
        bool QueryCallback(int proxy) {
            const IObject* e = static_cast<const IObject*>(self->tree_.GetUserData(proxy));
            if (BoxesOverlap(box, BulletOverlapPass::EnemyBox(*e))) out->push_back(e->id);
            return true;
        }
    };
    static b2AABB Aabb(const OverlapBox& b) {
        b2AABB a;
        a.lowerBound = b2Vec2(b.cx - b.hx, b.cy - b.hy);
        a.upperBound = b2Vec2(b.cx + b.hx, b.cy + b.hy);
        return a;
    }
    static b2AABB Aabb(const IObject& e) { return Aabb(BulletOverlapPass::EnemyBox(e)); }

    const std::vector<IObject*>* enemies_;
    BulletFieldBounds bounds_;
    b2DynamicTree tree_;
    std::vector<int> proxies_;
    std::vector<std::vector<int>> hits_;
};

// ---- The field ------------------------------------------------------------

struct Field {
    explicit Field(int bulletCount) {
        engine::Logger::SetMinLevel(engine::LogLevel::Error);
        app = std::make_unique<engine::Application>();
        engine::Application::SetTargetFrameRate(60);
        bounds = BulletFieldBounds::FromCamera(5.0f, 16.0f / 9.0f);
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> ex(0.0f, 8.5f), ey(-4.5f, 4.5f), bx(-9.5f, 9.5f),
            by(-5.2f, 5.2f);
        for (int j = 0; j < 500; ++j) {
            auto* go = engine::GameObject::Create("Enemy");
            auto* e = go->AddComponent<BenchEnemy>();
            e->id = j;
            e->mGameObj = go;
            e->mTrans = go->transform();
            e->mBoxs = go->AddComponent<engine::BoxCollider2D>();
            e->mBoxs->SetSize({0.4f, 0.4f});
            e->mTrans->SetPosition({ex(rng), ey(rng), 0});
            enemies.push_back(e);
        }
        engine::Template::Register("BenchBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<BenchBullet>();
            b->typeBullet = TYPE_BULLET::PLAYER;
            b->boundObject.size = {0.2f, 0.2f};
            b->offsetHoz = b->offsetVer = 0.5f;
        });
        engine::Template tpl("BenchBullet");
        SalvixObjectPool* pool = SalvixObjectPool::Instance();
        for (int i = 0; i < bulletCount; ++i) {
            SalvixBullet* b =
                pool->GetBullet(tpl, {bx(rng), by(rng), 0}, engine::Quaternion::identity(), false);
            b->id = i;
            b->Init(nullptr, 0);
            // Still bullets that turn a little: every step sees the same hits.
            b->Shot(0.0f, 270.0f, 0, 1.0f, 0, false, 0, nullptr, 0, false, 0, 0, false, 0, 0, false, 0, 0, 0,
                    false, false, 0, 0);
        }
        live = SalvixBulletManager::Instance()->bulletList();
        SalvixTimer::Instance()->Tick(0.02f);  // records the step (no list installed)
        game = Passes(CheckColliderWithObject::Search::Auto);
        allPairs = Passes(CheckColliderWithObject::Search::AllPairs);
        tree = {std::make_shared<BulletMoveManager>(),
                std::make_shared<BulletCheckBoundManager>([this] { return bounds; }),
                std::make_shared<TreeOverlap>(&enemies, bounds)};
        gameHits.reserve(static_cast<std::size_t>(bulletCount) * 4);
        baseHits.reserve(static_cast<std::size_t>(bulletCount) * 4);
    }
    // The game's passes, the overlap test searching as told.
    BulletUpdateList Passes(CheckColliderWithObject::Search search) {
        auto overlap = std::make_shared<OverLapSalvixPlayerWithEnemyManager>([this] { return &enemies; },
                                                                             [this] { return bounds; });
        overlap->SetSearch(search);
        return {std::make_shared<BulletMoveManager>(),
                std::make_shared<BulletCheckBoundManager>([this] { return bounds; }), overlap};
    }
    ~Field() {
        app.reset();
        engine::Template::Unregister("BenchBullet");
    }

    // One step of a pass list over the live bullets; the hits handed over.
    // `shared` gets the time of the passes every form runs alike (movement
    // and bounds, all but the last).
    double Step(BulletUpdateList& list, std::vector<Hit>& hits, double* shared = nullptr) {
        hits.clear();
        BenchBullet::log = &hits;
        const auto t0 = std::chrono::steady_clock::now();
        const engine::JobScope jobs;  // as the bullet manager's step opens it
        for (std::size_t k = 0; k + 1 < list.size(); ++k) list[k]->Update(live);
        const auto t1 = std::chrono::steady_clock::now();
        list.back()->Update(live);
        const auto t2 = std::chrono::steady_clock::now();
        if (shared) *shared += std::chrono::duration<double>(t1 - t0).count();
        return std::chrono::duration<double>(t2 - t0).count();
    }

    std::unique_ptr<engine::Application> app;
    BulletFieldBounds bounds;
    std::vector<IObject*> enemies;
    BulletList live;
    BulletUpdateList game, allPairs, tree;
    std::vector<Hit> gameHits, baseHits;
};

// Times the baseline's step and ours in turn over the same field; both must
// hand over the same hits in the same order. `ratio` is the baseline's time
// over ours.
void Compare(benchmark::State& state, BulletUpdateList Field::*base) {
    Field field(static_cast<int>(state.range(0)));
    BulletUpdateList& baseline = field.*base;
    for (int warm = 0; warm < 2; ++warm) {
        field.Step(field.game, field.gameHits);
        field.Step(baseline, field.baseHits);
    }
    if (field.gameHits != field.baseHits || field.gameHits.empty())
        return state.SkipWithError("the two forms handed over different hits");
    const std::size_t hitsPerStep = field.gameHits.size();
    double baseTotal = 0.0, gameTotal = 0.0, baseShared = 0.0, gameShared = 0.0;
    for (auto _ : state) {
        baseTotal += field.Step(baseline, field.baseHits, &baseShared);
        const double g = field.Step(field.game, field.gameHits, &gameShared);
        gameTotal += g;
        state.SetIterationTime(g);
    }
    if (field.gameHits != field.baseHits)
        return state.SkipWithError("the two forms handed over different hits");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["base_ms"] = baseTotal / iterations * 1e3;
    state.counters["game_ms"] = gameTotal / iterations * 1e3;
    state.counters["ns_per_bullet"] = gameTotal / iterations * 1e9 / static_cast<double>(state.range(0));
    state.counters["ratio"] = gameTotal > 0.0 ? baseTotal / gameTotal : 0.0;
    // The passes both forms run alike (movement and bounds) and each form's
    // overlap pass; ratio_bound is what ratio would be were our overlap pass
    // free: the most any overlap pass can reach against this baseline.
    const double shared = (baseShared + gameShared) / 2.0;
    state.counters["shared_ms"] = shared / iterations * 1e3;
    state.counters["base_overlap_ms"] = (baseTotal - baseShared) / iterations * 1e3;
    state.counters["game_overlap_ms"] = (gameTotal - gameShared) / iterations * 1e3;
    state.counters["ratio_bound"] = shared > 0.0 ? (shared + baseTotal - baseShared) / shared : 0.0;
    state.counters["hits"] = static_cast<double>(hitsPerStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Against the game's own step testing all pairs.
void BM_BulletStep(benchmark::State& state) {
    Compare(state, &Field::allPairs);
}
BENCHMARK(BM_BulletStep)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Against Box2D's dynamic tree as the broad phase.
void BM_BulletStepTree(benchmark::State& state) {
    Compare(state, &Field::tree);
}
BENCHMARK(BM_BulletStepTree)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game's step on one thread over the same step on every core, each
// pass (movement, bounds, overlap, with the serial walks inside them) timed
// apart too: `<pass>_ratio` is its one-thread time over its all-core time,
// `<pass>_ms` its all-core time.
void BM_BulletStepThreads(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    tbb::task_arena one(1);
    constexpr std::size_t kPasses = 3;
    auto step = [&](std::vector<Hit>& hits, double(&passes)[kPasses]) {
        hits.clear();
        BenchBullet::log = &hits;
        const auto t0 = std::chrono::steady_clock::now();
        const engine::JobScope jobs;
        auto at = t0;
        for (std::size_t k = 0; k < kPasses; ++k) {
            field.game[k]->Update(field.live);
            const auto now = std::chrono::steady_clock::now();
            passes[k] += std::chrono::duration<double>(now - at).count();
            at = now;
        }
        return std::chrono::duration<double>(at - t0).count();
    };
    double onePasses[kPasses] = {}, allPasses[kPasses] = {};
    step(field.gameHits, allPasses);
    one.execute([&] { step(field.baseHits, onePasses); });
    if (field.gameHits != field.baseHits || field.gameHits.empty())
        return state.SkipWithError("one thread and all cores handed over different hits");
    std::fill(std::begin(onePasses), std::end(onePasses), 0.0);
    std::fill(std::begin(allPasses), std::end(allPasses), 0.0);
    double oneTotal = 0.0, allTotal = 0.0;
    for (auto _ : state) {
        one.execute([&] { oneTotal += step(field.baseHits, onePasses); });
        const double g = step(field.gameHits, allPasses);
        allTotal += g;
        state.SetIterationTime(g);
    }
    if (field.gameHits != field.baseHits)
        return state.SkipWithError("one thread and all cores handed over different hits");
    const double iterations = static_cast<double>(state.iterations());
    const char* names[kPasses] = {"move", "bounds", "overlap"};
    for (std::size_t k = 0; k < kPasses; ++k) {
        state.counters[std::string(names[k]) + "_ms"] = allPasses[k] / iterations * 1e3;
        state.counters[std::string(names[k]) + "_ratio"] =
            allPasses[k] > 0.0 ? onePasses[k] / allPasses[k] : 0.0;
    }
    state.counters["one_ms"] = oneTotal / iterations * 1e3;
    state.counters["threads"] = engine::JobWorkerCount();
    state.counters["ratio"] = allTotal > 0.0 ? oneTotal / allTotal : 0.0;
}
BENCHMARK(BM_BulletStepThreads)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
