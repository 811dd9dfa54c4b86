// Enumeration name and parse lookups, which run for every saved key, reward
// code name and configuration row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/config/enums/Enums.h"

namespace {

// Steps through the values in turn and wraps at the end, so the time is an average over the whole
// enumeration. The index step and its modulo are timed too.
void BM_EnumNameQuest(benchmark::State& state) {
    auto values = EnumValues<QUEST>();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EnumName(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_EnumNameQuest);

void BM_EnumNameSparse(benchmark::State& state) {  // EVOLVE_LEVEL has a gap, so it searches
    auto values = EnumValues<EVOLVE_LEVEL>();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EnumName(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_EnumNameSparse);

// Lower-cases all names before the timed loop, so the timing holds the parse and the index step
// but no string building.
void BM_EnumParseShopPackLowerCase(benchmark::State& state) {
    std::vector<std::string> names;
    for (const EnumEntry& e : EnumEntries<SHOP_PACK>()) {
        std::string s(e.name);
        // Changes only A to Z, so digits and underscores stay: "PACK_1" becomes "pack_1".
        for (char& c : s) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        names.push_back(s);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EnumParse<SHOP_PACK>(names[i]));
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_EnumParseShopPackLowerCase);

// Parses the same literal on each pass, so unlike the benchmarks above no index step is timed.
void BM_EnumParseUnknown(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EnumParse<HERO>("NOT_A_HERO"));
}
BENCHMARK(BM_EnumParseUnknown);

}  // namespace
