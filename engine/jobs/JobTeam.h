#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/jobs/ParallelFor.h"

namespace engine {

// Worker threads of the job system's own that stay awake through a scope
// (JobScope) on one thread: that thread's parallel runs go to them instead
// of the task scheduler, which puts its workers to sleep between runs and
// pays to wake them for the next. Each taker (the caller and the workers)
// starts on its own block of the ranges, the same block in every run of
// the same size, so a pass finds the rows the pass before left in its own
// cache; a taker done with its block takes ranges left in the others', so a
// slow core holds back only the range it is on. Between runs the workers
// spin a bounded time and then sleep; once the scope closes none of them
// spins. Sleeping workers are woken by a scope's first run, not by the
// scope: a scope whose runs all go inline wakes nobody. The team is made at
// the first scope and never ends; a forked child starts without it and
// makes its own.
class JobTeam {
  public:
    // The team for scopes (made on the first call), nullptr when this
    // machine has a single core.
    static JobTeam* Get();
    // The team made so far, nullptr when none (in a forked child: none
    // until it makes its own).
    static JobTeam* Current();
    // The team of the open scope of the calling thread, nullptr when none
    // or when the caller is inside a run.
    static JobTeam* OfCallingThread();

    // Opens a scope on the calling thread for at most `width` threads (the
    // caller is one); false when another scope holds the team or width < 2.
    bool Open(int width);
    void Close();
    // Runs fn over [0, count) in ranges of `grain` on the team and the
    // caller; only the thread holding an open scope, never from inside a run.
    void Run(std::size_t count, std::size_t grain, detail::RangeFn fn, void* context);

    // Runs of this many ranges or more go inline (a block's count is 32 bits).
    static constexpr std::size_t kMaxRanges = std::size_t{1} << 31;

    // The most workers a team has (one bit each in m_sleeping).
    static constexpr unsigned kMaxWorkers = 63;
    // How long a worker spins for the next run before it sleeps.
    static constexpr std::int64_t kSpinNanoseconds = 200'000;

  private:
    explicit JobTeam(unsigned threads);
    void Work(unsigned index);
    void TakeRanges(std::uint32_t run, unsigned taker);
    void Ring(unsigned helpers);
    static void OnForkChild();

    const unsigned m_threads;

    // A run's fields, written by the scope's thread after it has reset the
    // blocks for the run and before it publishes the run in m_run. A worker
    // that reads them late finds the blocks moved on when it tries to take
    // a range, and drops what it read.
    std::atomic<detail::RangeFn> m_fn{nullptr};
    std::atomic<void*> m_context{nullptr};
    std::atomic<std::size_t> m_count{0};
    std::atomic<std::size_t> m_grain{1};
    std::atomic<unsigned> m_takers{1};
    std::uint32_t m_runs = 0;  // the scope's thread's count of runs

    // One block of ranges per taker: the run's number (high half) and the
    // block's next range (low half), so a range is taken only from the run
    // it was meant for and a worker that comes late never holds anyone up.
    struct Block {
        alignas(64) std::atomic<std::uint64_t> next{0};
    };
    std::unique_ptr<Block[]> m_blocks;
    alignas(64) std::atomic<std::size_t> m_done{0};  // indices finished in the run

    // Read by spinning workers, written once per run or scope.
    alignas(64) std::atomic<std::uint32_t> m_run{0};  // the latest run's number
    std::atomic<bool> m_open{false};                  // a scope is open
    std::atomic<unsigned> m_awake{0};                 // workers 0..m_awake-1 spin in it
    std::atomic<unsigned> m_helpers{0};               // workers 0..m_helpers-1 take part in the run
    std::atomic<std::thread::id> m_owner{};

    // Sleeping workers wait on one futex word, rung (bumped, all woken in
    // one call) by a run for which any of its workers sleeps. Waking them
    // all at once brings the last of them in sooner than a chain of wakes
    // would, and ringing never waits for the woken to run, as a
    // condition's broadcast may. m_sleeping has a bit per worker asleep on
    // it, so a run whose workers all spin (every run of a step but the
    // first) wakes nobody. Workers outside the latest scope's width (a
    // narrower arena) sleep on a word of their own that only a wider scope
    // rings, so the runs of a narrow one never wake them.
    alignas(64) std::atomic<std::uint32_t> m_bell{0};
    std::atomic<std::uint64_t> m_sleeping{0};
    std::atomic<std::uint32_t> m_parkBell{0};
    std::atomic<std::uint64_t> m_parked{0};
    std::atomic<unsigned> m_width;  // m_awake of the latest scope (kept after it)

    JobTeam* m_abandoned = nullptr;  // a parent's team left in a forked child
};

}  // namespace engine
