// An hour of seeded idle play on the main field with auto play and the stage flow: game seconds
// per wall-clock second, and heap allocations per frame once warmed up
// (counted by the replaced operator new), against the bare frame loop.
// MS_IDLE_PLAYER=1 puts the scripted player on the field too (merging what it
// sees, tapping the ship): its looks count with the frames.
// MS_ALLOC_SITES=N prints the N most frequent call stacks of those allocations
// (the hour then runs slower).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "engine/ui/Screen.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/ScenePlayController.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"
#include "game/data/UserDataServices.h"
#include "game/data/UserProfile.h"
#include "game/launch/PlayerSight.h"
#include "game/launch/ScriptedPlayer.h"
#include "game/modes/campaign/CampaignFieldSetup.h"
#include "game/modes/field/MainField.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kHourFrames = 3600 * 30;
// Long enough for the first of every kind of event an idle hour holds: the
// first notice bar, the first keys a session saves, the busiest wave so far.
constexpr int kWarmFrames = 15 * 60 * 30;

std::filesystem::path ConfigFolder() {
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    return root ? *root / "config" : std::filesystem::path("assets/config");
}

void BM_IdleHour(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mergesquad-idle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    double gameSeconds = 0, wallSeconds = 0, baselineSeconds = 0;
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        // Baseline: the same frames of an empty application.
        {
            engine::Application empty;
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kHourFrames; ++i) empty.Step(kFrame);
            baselineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        engine::Application::SetDataDir(dir);
        auto app = std::make_unique<engine::Application>();
        auto store = engine::PrefsStore::Open(dir / "prefs.db");
        engine::PrefsStore::SetCurrent(store);
        engine::Random::Seed(2024);
        // As the launch registers it: offline, each upload attempt compacts the queue.
        UserDataServices::Instance().Init();
        auto* cfg = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        if (!store || !cfg->LoadAll(ConfigFolder()).empty()) {
            state.SkipWithError("no store or tables");
            break;
        }
        engine::ui::Screen::SetSize(1920, 960);
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        auto* camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetAspect(2);
        BuffManager* buffs = BuffManager::Instance();
        auto* profile = engine::GameObject::Create("UserProfile")->AddComponent<UserProfile>();
        profile->LoadData();
        auto* scene = engine::GameObject::Create("Scene")->AddComponent<ScenePlayController>();
        scene->cam = camera;
        scene->InitBoundGame();
        HeroParameterManager::Instance()->Init();
        buffs->UpdateBuff();
        buffs->UpdateFormationBuff();
        MainField::Build(camera);
        CampaignFieldSetup::Build();
        app->Step(kFrame);
        EventGlobalManager::Instance()->OnFinishLoadScene.Raise();
        profile->BuffData->AddBuff(BUFF::AUTO_PRODUCT, -1);
        profile->Production->AutoPlayState = true;
        if (const char* player = std::getenv("MS_IDLE_PLAYER"); player && std::atoi(player) > 0)
            ScriptedPlayer::Install(*app, static_cast<std::uint64_t>(std::atoi(player)));
        for (int i = 0; i < kWarmFrames; ++i) app->Step(kFrame);
        const char* sites = std::getenv("MS_ALLOC_SITES");
        gAllocationSites = sites && std::atoi(sites) > 0;
        // With the sites: the game second of each allocating frame, in room made here.
        std::vector<int> busySeconds;
        if (gAllocationSites) busySeconds.reserve(kHourFrames);
        const long long before = gAllocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        long long busy = 0;
        for (int i = 0; i < kHourFrames; ++i) {
            const long long b = gAllocations.load();
            app->Step(kFrame);
            if (gAllocations.load() != b) {
                ++busy;
                if (gAllocationSites) busySeconds.push_back(static_cast<int>(i * kFrame));
            }
        }
        allocations += gAllocations.load() - before;  // before anything here allocates
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["allocating_frames"] = static_cast<double>(busy);
        if (gAllocationSites.exchange(false)) {
            PrintAllocationSites(std::atoi(sites));
            std::fprintf(stderr, "allocating frames at game second:");
            for (int s : busySeconds) std::fprintf(stderr, " %d", s);
            std::fprintf(stderr, "\n");
        }
        // The player's own part: one look at the field as the hour left it.
        if (ScriptedPlayer* player = ScriptedPlayer::Current()) {
            const auto l0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(PlayerSight::Look());
            state.counters["look_ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - l0).count() /
                100;
            state.counters["looks"] = player->counts().looks;
        }
        frames += kHourFrames;
        gameSeconds += kHourFrames * static_cast<double>(kFrame);
        ScriptedPlayer::Stop();
        app.reset();
        engine::PrefsStore::SetCurrent(nullptr);
        store.reset();
        engine::Application::ClearDataDir();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    std::filesystem::remove_all(dir);
    if (wallSeconds <= 0 || frames == 0) return;
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["ratio"] = baselineSeconds / wallSeconds;
}
BENCHMARK(BM_IdleHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
