// One fixed step of the bullet pipeline (movement, bounds, player bullets
// against 500 enemies) at 1k, 5k, 20k and 50k bullets: the game's passes
// against the plain form that the pipeline was first described in (step
// columns made every step, the bullets copied out and back one by one,
// every bullet box tested against every enemy box, pairs gathered in a
// shared hash table). Both forms run on the same field in the same run and
// must hand over the same hits in the same order; `ratio` is the plain
// form's time over the game's.

#include <benchmark/benchmark.h>
#include <tbb/concurrent_unordered_map.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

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
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"
#include "game/bullets/pipeline/SalvixBullet.h"
#include "game/bullets/pipeline/SalvixBulletJob.h"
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

// ---- The plain form -------------------------------------------------------

class PlainMove : public IUpdateBullet {
  public:
    void Init() override {}
    void OnDestroy() override {}
    void Update(BulletList& bullets) override {
        const std::size_t n = bullets.size();
        std::vector<BulletMotion> columns;
        std::vector<engine::Transform*> transforms;
        std::vector<SalvixBullet*> order;
        for (std::size_t i = 0; i < n; ++i) {
            SalvixBullet* b = bullets[i];
            if (!b) continue;
            const bool homing = b->IsHoming();
            columns.push_back(SalvixBulletJob::Load(*b, homing, b->PosHommingTarget()));
            transforms.push_back(b->transform());
            order.push_back(b);
        }
        SalvixTimer* timer = SalvixTimer::Instance();
        const SalvixBulletJob job{timer->deltaTime(), timer->deltaFrameCount()};
        engine::ParallelFor(
            columns.size(), [&](std::size_t i) { job.Execute(columns[i], *transforms[i]); }, 64);
        for (std::size_t i = order.size(); i-- > 0;) {
            SalvixBullet* b = order[i];
            SalvixBulletJob::Store(*b, columns[i]);
            b->SetSpeed(columns[i].speed);
            b->SetAngle(columns[i].angle);
            b->UpdateDragon();
        }
    }
};

class PlainBounds : public IUpdateBullet {
  public:
    explicit PlainBounds(BulletFieldBounds b) : bounds_(b) {}
    void Init() override {}
    void OnDestroy() override {}
    void Update(BulletList& bullets) override {
        std::vector<std::uint8_t> out(bullets.size(), 0);
        std::vector<engine::Transform*> transforms(bullets.size(), nullptr);
        for (std::size_t i = 0; i < bullets.size(); ++i)
            if (bullets[i]) transforms[i] = bullets[i]->transform();
        engine::ParallelFor(
            bullets.size(),
            [&](std::size_t i) {
                if (!transforms[i]) return;
                const engine::Vector3 p = transforms[i]->position();
                out[i] = BulletCheckBoundManager::IsOutBound(
                    bounds_, p.x, p.y, bullets[i]->GetHozAutoDisable(), bullets[i]->GetVerAutodisable());
            },
            64);
        for (std::size_t i = bullets.size(); i-- > 0;)
            if (out[i] && bullets[i]) SalvixObjectPool::Instance()->ReleaseBullet(bullets[i], false);
    }

  private:
    BulletFieldBounds bounds_;
};

class PlainOverlap : public IUpdateBullet {
  public:
    PlainOverlap(const std::vector<IObject*>* enemies, BulletFieldBounds b) : enemies_(enemies), bounds_(b) {}
    void Init() override {}
    void OnDestroy() override {}
    void Update(BulletList& bullets) override {
        const std::size_t n = bullets.size();
        targets_.clear();
        for (IObject* e : *enemies_) targets_.push_back(BulletOverlapPass::EnemyBox(*e));
        std::vector<OverlapBox> boxes(n);
        for (std::size_t i = 0; i < n; ++i)
            if (bullets[i]) boxes[i] = BulletOverlapPass::BulletBox(*bullets[i]);
        tbb::concurrent_unordered_multimap<int, int> pairs;
        engine::ParallelFor(
            n,
            [&](std::size_t i) {
                if (!bullets[i]) return;
                for (std::size_t j = 0; j < targets_.size(); ++j)
                    if (BoxesOverlap(boxes[i], targets_[j]))
                        pairs.emplace(static_cast<int>(i), static_cast<int>(j));
            },
            64);
        std::vector<int> hits;
        for (std::size_t i = n; i-- > 0;) {
            SalvixBullet* b = bullets[i];
            if (!b || b->typeBullet != TYPE_BULLET::PLAYER) continue;
            const engine::Vector3 p = b->transform()->position();
            if (!(bounds_.boundDamageL < p.x && p.x < bounds_.boundDamageR && p.y < bounds_.boundDamageT))
                continue;
            hits.clear();
            auto range = pairs.equal_range(static_cast<int>(i));
            for (auto it = range.first; it != range.second; ++it) hits.push_back(it->second);
            std::sort(hits.begin(), hits.end());
            for (int j : hits) b->OnCollider((*enemies_)[static_cast<std::size_t>(j)]);
        }
    }

  private:
    const std::vector<IObject*>* enemies_;
    BulletFieldBounds bounds_;
    std::vector<OverlapBox> targets_;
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
        auto overlap = std::make_shared<OverLapSalvixPlayerWithEnemyManager>([this] { return &enemies; },
                                                                             [this] { return bounds; });
        game = {std::make_shared<BulletMoveManager>(),
                std::make_shared<BulletCheckBoundManager>([this] { return bounds; }), overlap};
        plain = {std::make_shared<PlainMove>(), std::make_shared<PlainBounds>(bounds),
                 std::make_shared<PlainOverlap>(&enemies, bounds)};
        gameHits.reserve(static_cast<std::size_t>(bulletCount) * 4);
        plainHits.reserve(static_cast<std::size_t>(bulletCount) * 4);
    }
    ~Field() {
        app.reset();
        engine::Template::Unregister("BenchBullet");
    }

    // One step of a pass list over the live bullets; the hits handed over.
    double Step(BulletUpdateList& list, std::vector<Hit>& hits) {
        hits.clear();
        BenchBullet::log = &hits;
        const auto t0 = std::chrono::steady_clock::now();
        for (auto& pass : list) pass->Update(live);
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(t1 - t0).count();
    }

    std::unique_ptr<engine::Application> app;
    BulletFieldBounds bounds;
    std::vector<IObject*> enemies;
    BulletList live;
    BulletUpdateList game, plain;
    std::vector<Hit> gameHits, plainHits;
};

void BM_BulletStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    // Warm both forms, then check that they agree.
    field.Step(field.game, field.gameHits);
    field.Step(field.plain, field.plainHits);
    field.Step(field.game, field.gameHits);
    field.Step(field.plain, field.plainHits);
    if (field.gameHits != field.plainHits || field.gameHits.empty())
        return state.SkipWithError("the two forms handed over different hits");
    const std::size_t hitsPerStep = field.gameHits.size();
    double plainTotal = 0.0, gameTotal = 0.0;
    for (auto _ : state) {
        plainTotal += field.Step(field.plain, field.plainHits);
        const double g = field.Step(field.game, field.gameHits);
        gameTotal += g;
        state.SetIterationTime(g);
    }
    if (field.gameHits != field.plainHits)
        return state.SkipWithError("the two forms handed over different hits");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainTotal / iterations * 1e3;
    state.counters["game_ms"] = gameTotal / iterations * 1e3;
    state.counters["ratio"] = gameTotal > 0.0 ? plainTotal / gameTotal : 0.0;
    state.counters["hits"] = static_cast<double>(hitsPerStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulletStep)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
