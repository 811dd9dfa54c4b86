// Start-up cost of the authored tables: reading, parsing and validating.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "game/config/ConfigReader.h"
#include "game/config/ConfigTables.h"
#include "game/config/HeroSystemConfig.h"

namespace {

std::filesystem::path ConfigFolder() {
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    return root ? *root / "config" : std::filesystem::path("assets/config");
}

// Every table, as the game does at start-up (faults, if any, are reported in
// the counters rather than stopping the run).
void BM_LoadAllTables(benchmark::State& state) {
    const auto folder = ConfigFolder();
    std::size_t faults = 0;
    for (auto _ : state) {
        ConfigTables tables;
        faults = tables.LoadAll(folder).size();
        benchmark::DoNotOptimize(tables.HeroSystemCfg);
    }
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The largest table alone, from text already in memory (parse + load + validate).
void BM_LoadHeroSystem(benchmark::State& state) {
    ConfigReader probe("HeroSystemConfig.json");
    auto doc = probe.ParseFile(ConfigFolder() / "HeroSystemConfig.json");
    if (!doc) {
        state.SkipWithError("HeroSystemConfig.json not found");
        return;
    }
    const std::string text = doc->dump();
    for (auto _ : state) {
        ConfigReader reader("HeroSystemConfig.json");
        auto parsed = reader.ParseText(text);
        auto table = LoadConfigTable<HeroSystemConfig>(*parsed, reader);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadHeroSystem)->Unit(benchmark::kMillisecond);

void BM_CalculateMergeRatio(benchmark::State& state) {
    ConfigReader reader("HeroSystemConfig.json");
    auto table = LoadConfigTableFile<HeroSystemConfig>(ConfigFolder() / "HeroSystemConfig.json", reader);
    if (!table) {
        state.SkipWithError("HeroSystemConfig.json does not load");
        return;
    }
    for (auto _ : state) {
        table->CalculateMergeRatio();
        benchmark::DoNotOptimize(table->MergeRatios10.data());
    }
}
BENCHMARK(BM_CalculateMergeRatio);

}  // namespace
