// The saved-value layer: protected writes (value, change-queue entry and
// counter in one commit), cached reads, queue compaction, and a stress run
// of the kill test.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BareStore.h"
#include "BenchCompare.h"
#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/UserDataServices.h"
#include "tests/game/data/CrashWriter.h"

namespace {

// A store file in a fresh temporary folder, current while the object lives.
class BenchStore {
  public:
    explicit BenchStore(engine::PrefsSync sync = engine::PrefsSync::Full) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mergesquad-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        store_ = engine::PrefsStore::Open(dir_ / "prefs.db");
        if (!store_) std::abort();
        store_->SetSync(sync);
        engine::PrefsStore::SetCurrent(store_);
    }
    ~BenchStore() {
        engine::PrefsStore::SetCurrent(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    const std::filesystem::path& Dir() const { return dir_; }
    engine::PrefsStore& Store() { return *store_; }

  private:
    std::filesystem::path dir_;
    std::shared_ptr<engine::PrefsStore> store_;
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("HeroesData_HERO" + std::to_string(i) + "_Level");
    return keys;
}

engine::PrefsSync SyncOf(const benchmark::State& state) {
    return state.range(0) == 0 ? engine::PrefsSync::Full : engine::PrefsSync::Normal;
}

// 10,000 changed values over 500 keys, uploads closed, one frame per 50
// writes (each frame compacts the queue, as the game's frames do).
void BM_ProtectedWrites(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(SyncOf(state));
    auto keys = Keys(500);
    UserDataServices::Instance().Init();
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            ProtectedPrefs::SetInt(keys[static_cast<std::size_t>(i) % keys.size()], ++value, true);
            if (i % 50 == 49) UserDataServices::Instance().Tick();
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetLabel(state.range(0) == 0 ? "sync full" : "sync normal");
}
BENCHMARK(BM_ProtectedWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 writes of values the store already holds: stored, not reported.
void BM_ProtectedUnchangedWrites(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(SyncOf(state));
    auto keys = Keys(500);
    for (const auto& key : keys) ProtectedPrefs::SetInt(key, 1, true);
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            ProtectedPrefs::SetInt(keys[static_cast<std::size_t>(i) % keys.size()], 1, true);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ProtectedUnchangedWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// One write while the main queue already holds n entries: only the new
// entry is written, so the cost should not grow with n.
void BM_WriteWithQueueOf(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(engine::PrefsSync::Normal);
    auto n = static_cast<int>(state.range(0));
    nlohmann::json queue = nlohmann::json::object();
    for (int i = 1; i <= n; ++i) queue[std::to_string(i)] = {{"Key", "Key" + std::to_string(i)}, {"Val", i}};
    engine::Prefs::Protected().SetString(UserDataServices::kQueueKey, queue.dump());
    engine::Prefs::Plain().SetInt(UserDataServices::kChangeCountKey, n);
    int value = 0;
    for (auto _ : state) ProtectedPrefs::SetInt("Gold", ++value, true);
}
BENCHMARK(BM_WriteWithQueueOf)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 reads of cached protected values.
void BM_CachedReads(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(engine::PrefsSync::Normal);
    auto keys = Keys(500);
    for (const auto& key : keys) ProtectedPrefs::SetInt(key, 3, true);
    long sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i)
            sum += ProtectedPrefs::GetInt(keys[static_cast<std::size_t>(i) % keys.size()], 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CachedReads)->Unit(benchmark::kMicrosecond);

// Compacting a 10,000-entry main queue (1,000 keys, ten changes each) and
// writing the survivors, as an upload attempt while logged out does.
void BM_CompactQueue(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(engine::PrefsSync::Normal);
    nlohmann::json queue = nlohmann::json::object();
    for (int i = 1; i <= 10000; ++i)
        queue[std::to_string(i)] = {{"Key", "Key" + std::to_string(i % 1000)}, {"Val", i}};
    const std::string text = queue.dump();
    std::size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Prefs::Protected().SetString(UserDataServices::kQueueKey, text);
        // Put the same store back as new, so the queue is read back as at a start.
        engine::PrefsStore::SetCurrent(engine::PrefsStore::SetCurrent(nullptr));
        UserDataServices::Instance().PrivateDataQueue();
        state.ResumeTiming();
        UserDataServices::Instance().UploadPrivateData();
        left = UserDataServices::Instance().PrivateDataQueue().Size();
    }
    if (left != 1000) state.SkipWithError("compaction kept the wrong entries");
}
BENCHMARK(BM_CompactQueue)->Unit(benchmark::kMillisecond);

// Goal: a changed protected write (value, queue entry and counter in one
// commit, a frame's compaction every 50 writes) against a bare WAL upsert
// of the same value at the same sync level; ratio at least 0.5.
void BM_GoalChangedWrite(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(SyncOf(state));
    bench_compare::TempFolder bareDir;
    BareStore bare(bareDir.Path() / "bare.db", SyncOf(state));
    auto keys = Keys(100);
    UserDataServices::Instance().Init();
    constexpr int kBatch = 200;
    int value = 0;
    bench_compare::Timer timer;
    for (auto _ : state) {
        timer.Base([&] {
            for (int i = 0; i < kBatch; ++i)
                bare.UpsertInt(keys[static_cast<std::size_t>(i) % keys.size()], ++value);
        });
        timer.Ours([&] {
            for (int i = 0; i < kBatch; ++i) {
                ProtectedPrefs::SetInt(keys[static_cast<std::size_t>(i) % keys.size()], ++value, true);
                if (i % 50 == 49) UserDataServices::Instance().Tick();
            }
        });
    }
    timer.Report(state, kBatch);
    state.SetLabel(state.range(0) == 0 ? "sync full" : "sync normal");
}
BENCHMARK(BM_GoalChangedWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Goal: writing a value the store already holds against a cached read of
// it; ratio at least 0.1.
void BM_GoalUnchangedWrite(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    BenchStore store(engine::PrefsSync::Normal);
    auto keys = Keys(500);
    for (const auto& key : keys) ProtectedPrefs::SetInt(key, 3, true);
    constexpr int kBatch = 10000;
    long sum = 0;
    bench_compare::Timer timer;
    for (auto _ : state) {
        timer.Base([&] {
            for (int i = 0; i < kBatch; ++i)
                sum += ProtectedPrefs::GetInt(keys[static_cast<std::size_t>(i) % keys.size()], 0);
        });
        timer.Ours([&] {
            for (int i = 0; i < kBatch; ++i)
                ProtectedPrefs::SetInt(keys[static_cast<std::size_t>(i) % keys.size()], 3, true);
        });
        benchmark::DoNotOptimize(sum);
    }
    timer.Report(state, kBatch);
}
BENCHMARK(BM_GoalUnchangedWrite)->Unit(benchmark::kMillisecond);

// The kill test, many more rounds than the test runs.
void BM_CrashRounds(benchmark::State& state) {
    engine::Logger::SetMinLevel(engine::LogLevel::Error);
    std::string pattern = (std::filesystem::temp_directory_path() / "mergesquad-crash-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::path dir = pattern;
    engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
    std::mt19937 rng(7);
    int round = 0;
    long reported = 0;
    for (auto _ : state) {
        crash_writer::Round r = crash_writer::RunRound(dir / "prefs.db", round++, rng);
        reported += r.reported;
        if (!r.failures.empty()) {
            state.SkipWithError(r.failures.front().c_str());
            break;
        }
    }
    state.counters["writes_reported"] = static_cast<double>(reported);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CrashRounds)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
