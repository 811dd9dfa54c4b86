#pragma once

// Side-by-side timing for the speed goals: each iteration times a batch of
// the baseline and a batch of ours; the counters give both per-item times
// and `ratio`, the baseline's time over ours (larger is better).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_compare {

class Timer {
  public:
    template <typename F>
    void Base(F&& f) {
        base_ += Time(f);
    }
    template <typename F>
    void Ours(F&& f) {
        ours_ += Time(f);
    }
    double OursSeconds() const { return ours_; }
    void AddOurs(double seconds) { ours_ += seconds; }
    double Ratio() const { return ours_ > 0 ? base_ / ours_ : 0.0; }
    // Reports per-item times in microseconds and the ratio.
    void Report(benchmark::State& state, double itemsPerBatch) const {
        double batches = static_cast<double>(state.iterations()) * itemsPerBatch;
        state.counters["base_us"] = base_ / batches * 1e6;
        state.counters["ours_us"] = ours_ / batches * 1e6;
        state.counters["ratio"] = ours_ > 0 ? base_ / ours_ : 0.0;
    }

  private:
    template <typename F>
    static double Time(F& f) {
        auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double base_ = 0;
    double ours_ = 0;
};

// A fresh temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mergesquad-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace bench_compare
