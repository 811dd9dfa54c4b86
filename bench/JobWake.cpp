// How long the job team's sleeping workers take to come in at the first
// parallel run of a step (after a frame's pause, when they sleep), against
// the least a careful programmer could write: as many bare threads waiting
// on one atomic, woken by one notify_all. Each round pauses 5 ms first, so
// both sides start asleep; `ratio` is the bare threads' last arrival over
// the team's. The arrival times bound what any step split over the cores
// can gain on this machine: a worker does nothing for the step until it
// comes in.
#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/jobs/JobScope.h"
#include "engine/jobs/ParallelFor.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPause = std::chrono::milliseconds(5);
constexpr auto kGiveUp = std::chrono::milliseconds(20);

// One round's arrivals, microseconds after the wake, sorted.
struct Round {
    std::vector<double> arrivals;
    bool late = false;  // not every thread came before kGiveUp
};

double Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// The team: one range per taker, each held until every taker has come in,
// so every worker takes exactly one.
Round TeamRound(std::size_t takers) {
    Round round;
    round.arrivals.assign(takers, 0.0);
    std::atomic<std::size_t> came{0};
    std::this_thread::sleep_for(kPause);
    const engine::JobScope scope;
    const Clock::time_point t0 = Clock::now();
    engine::ParallelForRange(takers, 1, [&](std::size_t begin, std::size_t) {
        round.arrivals[begin] = Since(t0);
        came.fetch_add(1);
        while (came.load() < takers && Clock::now() - t0 < kGiveUp) {
        }
    });
    round.late = came.load() < takers || Clock::now() - t0 >= kGiveUp;
    std::sort(round.arrivals.begin(), round.arrivals.end());
    return round;
}

// The same number of bare threads, waiting on one atomic between rounds.
class BareThreads {
  public:
    explicit BareThreads(std::size_t count) : m_arrivals(count, 0.0) {
        for (std::size_t i = 0; i < count; ++i) m_threads.emplace_back([this, i] { Work(i); });
    }
    ~BareThreads() {
        m_quit.store(true);
        m_bell.fetch_add(1);
        m_bell.notify_all();
        for (std::thread& t : m_threads) t.join();
    }
    Round Wake() {
        std::this_thread::sleep_for(kPause);
        m_came.store(0);
        m_t0 = Clock::now();
        m_bell.fetch_add(1);
        m_bell.notify_all();
        Round round;
        while (m_came.load() < m_threads.size() && Clock::now() - m_t0 < kGiveUp) {
        }
        round.late = m_came.load() < m_threads.size();
        while (m_came.load() < m_threads.size()) std::this_thread::yield();
        round.arrivals = m_arrivals;
        std::sort(round.arrivals.begin(), round.arrivals.end());
        return round;
    }

  private:
    void Work(std::size_t i) {
        int seen = 0;
        for (;;) {
            m_bell.wait(seen);
            seen = m_bell.load();
            if (m_quit.load()) return;
            m_arrivals[i] = Since(m_t0);
            m_came.fetch_add(1);
            // Busy until all have come, as a team worker in its range: a
            // thread woken onto a core another one holds waits its turn.
            while (m_came.load() < m_threads.size() && Clock::now() - m_t0 < kGiveUp) {
            }
        }
    }
    std::vector<std::thread> m_threads;
    std::vector<double> m_arrivals;
    std::atomic<int> m_bell{0};
    std::atomic<std::size_t> m_came{0};
    std::atomic<bool> m_quit{false};
    Clock::time_point m_t0;
};

void BM_JobWake(benchmark::State& state) {
    const auto takers = static_cast<std::size_t>(tbb::this_task_arena::max_concurrency());
    if (takers < 2) return state.SkipWithError("one core: no workers to wake");
    BareThreads bare(takers - 1);
    TeamRound(takers);  // the team's threads start
    double teamLast = 0, teamMid = 0, bareLast = 0, bareMid = 0, late = 0;
    for (auto _ : state) {
        const Round b = bare.Wake();
        const Round t = TeamRound(takers);
        // The team's first arrival is the caller (at once).
        bareLast += b.arrivals.back();
        bareMid += b.arrivals[b.arrivals.size() / 2];
        teamLast += t.arrivals.back();
        teamMid += t.arrivals[t.arrivals.size() / 2];
        late += (b.late || t.late) ? 1 : 0;
        state.SetIterationTime(t.arrivals.back() * 1e-6);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["team_last_us"] = teamLast / n;
    state.counters["team_median_us"] = teamMid / n;
    state.counters["bare_last_us"] = bareLast / n;
    state.counters["bare_median_us"] = bareMid / n;
    state.counters["late_rounds"] = late;
    state.counters["threads"] = static_cast<double>(takers);
    state.counters["ratio"] = teamLast > 0 ? bareLast / teamLast : 0.0;
}
BENCHMARK(BM_JobWake)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
