#include "engine/jobs/JobTeam.h"

#include <pthread.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace engine {

namespace {

std::atomic<JobTeam*> g_team{nullptr};
// Making the team and forking wait for each other.
std::mutex g_making;
thread_local bool t_inRun = false;

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The lowest n bits.
std::uint64_t Bits(unsigned n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

struct RunMark {
    RunMark() { t_inRun = true; }
    ~RunMark() { t_inRun = false; }
};

}  // namespace

JobTeam* JobTeam::Get() {
    if (JobTeam* team = g_team.load(std::memory_order_acquire)) return team;
    const int cores = JobWorkerCount();
    if (cores < 2) return nullptr;
    std::lock_guard making(g_making);
    if (JobTeam* team = g_team.load(std::memory_order_acquire)) return team;
    static const bool guarded = [] {
        // A fork must not copy the team's lock mid-use; the child drops the
        // team (its threads are not copied) and makes its own when asked.
        pthread_atfork([] { g_making.lock(); }, [] { g_making.unlock(); }, [] { OnForkChild(); });
        return true;
    }();
    (void)guarded;
    auto* team = new JobTeam(std::min(static_cast<unsigned>(cores - 1), kMaxWorkers));
    g_team.store(team, std::memory_order_release);
    return team;
}

void JobTeam::OnForkChild() {
    // The parent's team stays reachable but unused: its threads are not
    // copied into this process.
    static JobTeam* s_forkedAway = nullptr;
    t_inRun = false;
    if (JobTeam* parents = g_team.load()) {
        parents->m_abandoned = s_forkedAway;
        s_forkedAway = parents;
        g_team.store(nullptr);
    }
    g_making.unlock();
}

JobTeam* JobTeam::Current() {
    return g_team.load(std::memory_order_acquire);
}

JobTeam* JobTeam::OfCallingThread() {
    JobTeam* team = g_team.load(std::memory_order_acquire);
    if (!team || t_inRun || team->m_owner.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return nullptr;
    return team;
}

JobTeam::JobTeam(unsigned threads)
    : m_threads(threads), m_blocks(std::make_unique<Block[]>(threads + 1)), m_width(threads) {
    for (unsigned i = 0; i < threads; ++i) std::thread([this, i] { Work(i); }).detach();
}

bool JobTeam::Open(int width) {
    if (width < 2 || m_threads == 0) return false;
    std::thread::id none{};
    if (!m_owner.compare_exchange_strong(none, std::this_thread::get_id())) return false;
    const unsigned awake = std::min<unsigned>(static_cast<unsigned>(width - 1), m_threads);
    m_awake.store(awake);
    // Wider than the scope before: the workers it had no room for move to
    // the runs' word (they go back to sleep there, without spinning).
    if (m_width.exchange(awake) < awake) {
        m_parkBell.fetch_add(1);
        if (m_parked.load() & Bits(awake)) m_parkBell.notify_all();
    }
    // Nobody is woken before the first run: a scope whose runs are all
    // small enough to go inline costs the workers nothing.
    m_open.store(true);
    return true;
}

void JobTeam::Close() {
    m_open.store(false);
    m_awake.store(0);
    m_owner.store(std::thread::id{});
}

void JobTeam::Run(std::size_t count, std::size_t grain, detail::RangeFn fn, void* context) {
    const std::size_t ranges = (count + grain - 1) / grain;
    const int arena = tbb::this_task_arena::max_concurrency();
    const auto helpers = static_cast<unsigned>(
        std::min<std::size_t>({m_awake.load(std::memory_order_relaxed),
                               static_cast<std::size_t>(std::max(arena, 1) - 1), ranges - 1}));
    if (helpers == 0 || ranges >= kMaxRanges) {
        fn(context, 0, count);
        return;
    }
    const RunMark running;
    const unsigned takers = helpers + 1;
    const std::uint32_t run = ++m_runs;
    // The blocks first: a worker still reading the last run's fields can
    // no longer take a range with them.
    for (unsigned t = 0; t < takers; ++t)
        m_blocks[t].next.store(std::uint64_t{run} << 32 | (ranges * t / takers), std::memory_order_relaxed);
    m_done.store(0, std::memory_order_relaxed);
    m_fn.store(fn, std::memory_order_release);
    m_context.store(context, std::memory_order_release);
    m_count.store(count, std::memory_order_release);
    m_grain.store(grain, std::memory_order_release);
    m_takers.store(takers, std::memory_order_release);
    m_helpers.store(helpers, std::memory_order_relaxed);
    m_run.store(run);
    Ring(helpers);
    TakeRanges(run, 0);
    // Every range is taken; wait for those still running.
    while (m_done.load(std::memory_order_acquire) != count) Pause();
}

void JobTeam::Ring(unsigned helpers) {
    m_bell.fetch_add(1);
    if (m_sleeping.load() & Bits(helpers)) m_bell.notify_all();
}

void JobTeam::TakeRanges(std::uint32_t run, unsigned taker) {
    const detail::RangeFn fn = m_fn.load(std::memory_order_acquire);
    void* const context = m_context.load(std::memory_order_acquire);
    const std::size_t count = m_count.load(std::memory_order_acquire);
    const std::size_t grain = m_grain.load(std::memory_order_acquire);
    const unsigned takers = m_takers.load(std::memory_order_acquire);
    if (taker >= takers) return;
    const std::size_t ranges = (count + grain - 1) / grain;
    // Its own block first, then what is left in the others'.
    for (unsigned k = 0; k < takers; ++k) {
        const unsigned t = (taker + k) % takers;
        const std::size_t end = ranges * (t + 1) / takers;
        std::atomic<std::uint64_t>& next = m_blocks[t].next;
        std::uint64_t at = next.load(std::memory_order_acquire);
        for (;;) {
            // Another run's block: what was read is not this run's.
            if (static_cast<std::uint32_t>(at >> 32) != run) return;
            const std::size_t r = at & 0xffffffffu;
            if (r >= end) break;
            if (!next.compare_exchange_weak(at, at + 1, std::memory_order_acq_rel, std::memory_order_acquire))
                continue;
            const std::size_t begin = r * grain, stop = std::min(count, begin + grain);
            fn(context, begin, stop);
            m_done.fetch_add(stop - begin, std::memory_order_release);
            at = next.load(std::memory_order_acquire);
        }
    }
}

void JobTeam::Work(unsigned index) {
    // Made just before the first scope: its first run is news to a worker
    // however late the thread starts.
    std::uint32_t seenRun = 0;
    auto runFor = [&](std::uint32_t r) {
        return r != seenRun && index < m_helpers.load(std::memory_order_relaxed);
    };
    auto spinning = [&] {
        return m_open.load(std::memory_order_relaxed) && index < m_awake.load(std::memory_order_relaxed);
    };
    for (;;) {
        // Spin for the next run while the scope wants this worker awake.
        std::uint32_t run = m_run.load(std::memory_order_acquire);
        if (!runFor(run) && spinning()) {
            const std::int64_t until = NowNanoseconds() + kSpinNanoseconds;
            for (int k = 0;; ++k) {
                run = m_run.load(std::memory_order_acquire);
                if (runFor(run) || !spinning()) break;
                Pause();
                if ((k & 63) == 63 && NowNanoseconds() > until) break;
            }
        }
        if (runFor(run)) {
            seenRun = run;
            const RunMark running;
            TakeRanges(run, index + 1);
            continue;
        }
        seenRun = run;  // a run it had no part in
        // Sleep until a run wants this worker (a run for fewer workers wakes
        // the others too; they find it is not theirs and sleep again).
        const std::uint64_t bit = std::uint64_t{1} << index;
        for (;;) {
            const bool parked = index >= m_width.load();
            std::atomic<std::uint32_t>& bell = parked ? m_parkBell : m_bell;
            std::atomic<std::uint64_t>& asleep = parked ? m_parked : m_sleeping;
            asleep.fetch_or(bit);
            const std::uint32_t rung = bell.load();
            if (!runFor(m_run.load()) && parked == (index >= m_width.load())) bell.wait(rung);
            asleep.fetch_and(~bit);
            if (runFor(m_run.load())) break;
        }
    }
}

}  // namespace engine
