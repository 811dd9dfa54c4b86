// The whole roster at its top star tier, in full squads, firing 60 s of game
// time at a boss wave that does not die: steps of the real units, shots and
// bullet passes, on a field set up as the game's (its bullet pools made
// ahead). The baseline is the same run with the overlap passes testing all
// pairs and the target searches walking the lists themselves; both runs must
// deal the same damage per hero. Counters: bullets in flight per step,
// microseconds and heap allocations per step once warm (ours), and `ratio`,
// the baseline's time over ours. MS_ALLOC_SITES=N prints
// the N most frequent call stacks of our runs' allocations, MS_POOLS=1 the
// bullet pools that grew past their authored counts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Application.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroParameter.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/IPlayerManager.h"
#include "game/battle/PlayerManagers.h"
#include "game/battle/ScenePlayController.h"
#include "game/battle/StateParameterPlayer.h"
#include "game/battle/UnitLayers.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/pipeline/BulletCheckBoundManager.h"
#include "game/bullets/pipeline/BulletMoveManager.h"
#include "game/bullets/pipeline/OverLapSalvixPlayerWithEnemyManager.h"
#include "game/bullets/pipeline/SalvixBulletManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/bullets/pipeline/TargetQuery.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/core/Context.h"

namespace {

constexpr float kStep = 0.02f;  // one fixed step a frame
constexpr int kSteps = 3000;    // 60 s of game time
constexpr int kWarmSteps = 500;
constexpr int kSquad = 10;
constexpr int kBossWave = 30;
constexpr int kTries = 3;

// A boss-wave enemy that never dies and adds up what each hero dealt it.
class WaveEnemy : public IObject {
  public:
    std::map<HERO, double>* dealt = nullptr;
    double HpCurrent() const override { return 1e15; }
    double HpMax() const override { return 1e15; }
    float DPS() const override { return 0; }
    bool IsDie() const override { return false; }
    bool IsAttack() const override { return true; }
    void AutoDie() override {}
    void HP(float atk, ELEMENT, float, bool, float, HERO shooter, int) override { (*dealt)[shooter] += atk; }
};

class Squad : public IPlayerManager {
  public:
    PlayerList normal, elite;
    void Init() override {}
    const PlayerList& GetPlayerNormal() const override { return normal; }
    const PlayerList& GetPlayerElite() const override { return elite; }
    bool IsLose() const override { return false; }
};

struct Run {
    double seconds = 0.0;         // of the measured steps
    double bulletsPerStep = 0.0;  // in flight, over the measured steps
    double allocsPerStep = 0.0;
    std::map<HERO, double> dealt;
};

// One squad of the roster (heroes first .. first + kSquad) for 60 s.
bool Fight(int first, CheckColliderWithObject::Search search, Run& run) {
    engine::Random::Seed(4242);
    auto app = std::make_unique<engine::Application>();
    engine::Application::SetTargetFrameRate(50);
    ShotTemplates::Clear();
    UnitTemplates::Clear();
    if (!ShotTemplates::RegisterAll()) return false;
    Context::modePlay = MODE_PLAY::NORMAL_MODE;
    Context::isInStage = true;
    auto* keeper = engine::GameObject::Create("Heroes")->AddComponent<HeroParameterManager>();
    for (int code = 1; code <= EnumToInt(HERO::TUYU); ++code) {
        auto model = std::make_unique<HeroParameter>();
        model->heroConfig.CodeName = static_cast<HERO>(code);
        model->star = 7;
        model->statAll->ATK = 100.0f + code;
        model->statAll->HP = 1e9f;
        keeper->listHero.push_back(std::move(model));
    }
    auto* field = engine::GameObject::Create("Field")->AddComponent<ScenePlayController>();
    field->boundDamageL = -10;
    field->boundDamageR = 10;
    field->boundDamageD = -5;
    field->boundDamageT = 5;
    Squad side;
    PlayerManagers::Register(MODE_PLAY::NORMAL_MODE, &side);
    auto opponents = std::make_shared<IObjectList>();
    std::vector<IObject*> enemies;
    for (int j = 0; j < kBossWave; ++j) {
        auto* go = engine::GameObject::Create("Boss");
        go->transform()->SetPosition({0.5f + 0.7f * (j % 5), -4.0f + 1.5f * (j / 5), 0});  // 5 x 6
        go->SetLayer(UnitLayers::Enemy);
        auto* e = go->AddComponent<WaveEnemy>();
        e->dealt = &run.dealt;
        e->IdGroup = 1;
        e->isInit = true;
        e->mGameObj = go;
        e->mTrans = go->transform();
        e->mBoxs = go->AddComponent<engine::BoxCollider2D>();
        e->mBoxs->SetSize({1.2f, 1.2f});
        opponents->push_back(e);
        enemies.push_back(e);
    }
    for (int i = 0; i < kSquad; ++i) {
        const HERO code = static_cast<HERO>(12 + (first + i) % 30);
        const std::string name = "Hero_" + std::string(EnumName(code));
        if (!UnitTemplates::Ensure(name)) continue;
        auto* unit = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template(name));
        unit->transform()->SetPosition({-3.0f + 0.6f * (i % 3), -4.0f + 0.85f * i, 0});
        unit->InitFirst(EnumToInt(code));
        unit->Init(&side, false);
        unit->statePlayerParameter->SetIsAppear(false);
        unit->Competitor = opponents;
        side.elite.push_back(unit);
    }
    const BulletFieldBounds bounds = BulletFieldBounds::FromCamera(5.0f, 2.0f);
    auto overlap = std::make_shared<OverLapSalvixPlayerWithEnemyManager>([&enemies] { return &enemies; },
                                                                         [bounds] { return bounds; });
    overlap->SetSearch(search);
    TargetQuery::SetCopies(search != CheckColliderWithObject::Search::AllPairs);
    // Bullets made ahead as the field's set-up makes them.
    for (const InitializePool& pool : ShotTemplates::InitialPools())
        SalvixObjectPool::Instance()->CreatePool(pool.m_bulletTemplate, pool.m_initialPoolNum);
    SalvixTimer::Instance();  // steps the bullet passes
    SalvixBulletManager* manager = SalvixBulletManager::Instance();
    manager->SetListUpdate({std::make_shared<BulletMoveManager>(),
                            std::make_shared<BulletCheckBoundManager>([bounds] { return bounds; }), overlap});
    for (int s = 0; s < kWarmSteps; ++s) app->Step(kStep);
    const char* sites = std::getenv("MS_ALLOC_SITES");
    gAllocationSites = sites && std::atoi(sites) > 0 && search == CheckColliderWithObject::Search::Auto;
    const long long allocs0 = gAllocations.load();
    double bullets = 0.0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = kWarmSteps; s < kSteps; ++s) {
        app->Step(kStep);
        bullets += static_cast<double>(manager->Count());
    }
    run.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (gAllocationSites.exchange(false)) PrintAllocationSites(std::atoi(sites));
    const double measured = kSteps - kWarmSteps;
    run.allocsPerStep += static_cast<double>(gAllocations.load() - allocs0) / measured;
    run.bulletsPerStep += bullets / measured;
    if (std::getenv("MS_POOLS"))
        for (const InitializePool& pool : ShotTemplates::InitialPools())
            if (const BulletPoolList* l = SalvixObjectPool::Instance()->ListOf(pool.m_bulletTemplate);
                l && static_cast<int>(l->bullets.size()) > pool.m_initialPoolNum)
                std::printf("%s %zu > %d\n", std::string(pool.m_bulletTemplate.name()).c_str(),
                            l->bullets.size(), pool.m_initialPoolNum);
    PlayerManagers::Unregister(MODE_PLAY::NORMAL_MODE, &side);
    TargetQuery::SetCopies(true);
    ShotTemplates::Clear();
    UnitTemplates::Clear();
    app.reset();
    return true;
}

void BM_HeroSquad(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    if (!root || !engine::Resources::SetRoot(*root)) return state.SkipWithError("no assets folder");
    double oursSeconds = 0.0, baseSeconds = 0.0, bullets = 0.0, allocs = 0.0;
    std::map<HERO, double> dealt;
    for (auto _ : state) {
        double iteration = 0.0;
        for (int first = 0; first < 30; first += kSquad) {
            // Each squad's pair of runs goes kTries times, the fastest of each
            // counting: a shared machine's noise stays out of the ratio.
            double oursBest = 0.0, baseBest = 0.0;
            for (int t = 0; t < kTries; ++t) {
                Run ours, base;
                if (!Fight(first, CheckColliderWithObject::Search::AllPairs, base) ||
                    !Fight(first, CheckColliderWithObject::Search::Auto, ours))
                    return state.SkipWithError("the shot tables did not load cleanly");
                if (ours.dealt != base.dealt)
                    return state.SkipWithError("the two runs dealt different damage per hero");
                oursBest = t == 0 ? ours.seconds : std::min(oursBest, ours.seconds);
                baseBest = t == 0 ? base.seconds : std::min(baseBest, base.seconds);
                allocs = std::max(allocs, ours.allocsPerStep);
                if (t == 0) bullets += ours.bulletsPerStep;
                dealt.insert(ours.dealt.begin(), ours.dealt.end());
            }
            oursSeconds += oursBest;
            baseSeconds += baseBest;
            iteration += oursBest;
        }
        state.SetIterationTime(iteration);
    }
    if (dealt.size() < 30) return state.SkipWithError("a hero of the roster dealt nothing");
    const double squads = 3.0 * static_cast<double>(state.iterations());
    const double steps = squads * (kSteps - kWarmSteps);
    state.counters["bullets_per_step"] = bullets / squads;
    state.counters["us_per_step"] = oursSeconds / steps * 1e6;
    state.counters["allocs_per_step"] = allocs;  // the most of any squad's runs
    state.counters["ratio"] = oursSeconds > 0.0 ? baseSeconds / oursSeconds : 0.0;
}
BENCHMARK(BM_HeroSquad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
