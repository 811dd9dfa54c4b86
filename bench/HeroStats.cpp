// Recomputing every hero's stats, as the hero-parameter channel raised with
// TOTAL does after a login, an evolution or a commander change: every owned
// hero at star 7 with both upgrade sets, two channels and all commanders.
// Baseline: the same layers over the same inputs in a plain loop, with every
// row looked up beforehand; `ratio` is its time over ours.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "game/battle/HeroParameterManager.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CommanderData.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"

namespace {

std::filesystem::path ConfigFolder() {
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    return root ? *root / "config" : std::filesystem::path("assets/config");
}

// Everything the plain loop needs of one hero, resolved once.
struct PlainHero {
    float base[8];
    int element;
    std::vector<std::pair<int, float>> percentOfBase;  // upgrade, tactic, channel: (stat, percent)
    std::vector<std::pair<int, float>> flat;           // (stat, value)
    float out[8];
};

float Layers(PlainHero& h, const std::vector<PlainHero>& all,
             const std::vector<std::pair<int, float>>& teamBuff, const float commander[8]) {
    float layer[8] = {};
    for (std::size_t g = 0; g < all.size(); ++g)
        if (all[g].element == h.element || g % 3 == 0) {
            int s = teamBuff[g].first;
            layer[s] += s <= 2 ? teamBuff[g].second * h.base[s] / 100.0f : teamBuff[g].second;
        }
    for (auto [s, v] : h.percentOfBase) layer[s] += v * h.base[s] / 100.0f;
    for (auto [s, v] : h.flat) layer[s] += v;
    for (int s = 0; s < 8; ++s) {
        layer[s] += s <= 2 ? commander[s] * h.base[s] / 100.0f : commander[s];
        h.out[s] = h.base[s] + layer[s];
    }
    return h.out[0];
}

void BM_RecomputeAllHeroStats(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    const auto dir =
        std::filesystem::temp_directory_path() / ("mergesquad-stats-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetDataDir(dir);
    {
        engine::Application app;
        engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
        auto* cfg = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        if (!cfg->LoadAll(ConfigFolder()).empty()) return state.SkipWithError("no configuration");
        auto* profile = engine::GameObject::Create("Profile")->AddComponent<UserProfile>();
        profile->Heroes = std::make_shared<HeroesData>();
        for (HERO code : HeroesData::LoadableHeroes()) {
            Hero h(code);
            h.Level = 120;
            h.Star = 7;
            h.UpgradeLevel = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
            h.Upgrade2Level = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
            h.ListChannel = {HERO::LISA, HERO::GON};
            h.ListChannelLevel = {2, 1};
            profile->Heroes->Heroes.push_back(h);
        }
        profile->Commander = std::make_shared<CommanderData>();
        for (COMMANDER code : EnumValuesBeforeTotal<COMMANDER>()) {
            Commander c(code, 10);
            c.BonusPercents = {100, 100, 100, 50, 50, 50, 25, 25};
            profile->Commander->Commanders.push_back(c);
        }
        auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<HeroParameterManager>();
        keeper->Init();
        EventGlobalManager* hub = EventGlobalManager::Instance();

        // The plain loop's inputs: the same number of heroes, slots and channel shares.
        std::vector<PlainHero> plain;
        std::vector<std::pair<int, float>> teamBuff;
        for (const auto& model : keeper->listHero) {
            if (!model->data()) continue;
            PlainHero h{};
            const HeroBaseStat& b = *model->statBase;
            float base[8] = {b.ATK,     b.DEF,           b.HP,        b.CritRate,
                             b.CritDmg, b.ArmorNegation, b.DmgReduce, b.ExtraDmg};
            std::copy(base, base + 8, h.base);
            h.element = EnumToInt(model->heroConfig.Element);
            for (std::size_t j = 0;
                 j < model->heroConfig.UpgradeList.size() + model->heroConfig.UpgradeList2.size(); ++j)
                h.percentOfBase.emplace_back(static_cast<int>(j % 3), 1.5f + static_cast<float>(j));
            for (int s = 3; s < 8; ++s) h.flat.emplace_back(s, 0.5f);
            for (int k = 0; k < 4; ++k) h.percentOfBase.emplace_back(k % 8, 10.0f);
            plain.push_back(h);
            teamBuff.emplace_back(0, 5.0f);
        }
        const float commander[8] = {3, 3, 3, 1, 1, 1, 0.5f, 0.5f};

        double plainSeconds = 0, oursSeconds = 0;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            float sink = 0;
            for (PlainHero& h : plain) sink += Layers(h, plain, teamBuff, commander);
            benchmark::DoNotOptimize(sink);
            auto t1 = std::chrono::steady_clock::now();
            hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
            auto t2 = std::chrono::steady_clock::now();
            plainSeconds += std::chrono::duration<double>(t1 - t0).count();
            oursSeconds += std::chrono::duration<double>(t2 - t1).count();
        }
        state.counters["heroes"] = static_cast<double>(plain.size());
        state.counters["ours_us"] = oursSeconds * 1e6 / static_cast<double>(state.iterations());
        state.counters["plain_us"] = plainSeconds * 1e6 / static_cast<double>(state.iterations());
        state.counters["ratio"] = oursSeconds > 0 ? plainSeconds / oursSeconds : 0.0;
        engine::PrefsStore::SetCurrent(nullptr);
    }
    engine::Application::ClearDataDir();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecomputeAllHeroStats)->Unit(benchmark::kMicrosecond);

}  // namespace
