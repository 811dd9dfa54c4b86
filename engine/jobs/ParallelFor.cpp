/*
 * Spreads an index range over threads in two ways. RunParallelRange runs small jobs inline, gives
 * larger ones to the calling thread's open job team, and otherwise falls back to TBB.
 * ParallelForOwnThreads starts plain threads that live only for the call.
 */
#include "engine/jobs/ParallelFor.h"

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/jobs/JobTeam.h"

namespace engine {

namespace {
thread_local bool t_inScheduler = false;

// Marks the calling thread as in the scheduler's own code for its life,
// restoring the mark it found (nested calls).
struct SchedulerMark {
    explicit SchedulerMark(bool on) : was(t_inScheduler) { t_inScheduler = on; }
    ~SchedulerMark() { t_inScheduler = was; }
    bool was;
};
}  // namespace

bool InJobScheduler() {
    return t_inScheduler;
}

void detail::RunParallelRange(std::size_t count, std::size_t grain, RangeFn fn, void* context) {
    if (count == 0) return;
    // The team divides by the grain, and blocked_range needs it above zero.
    if (grain == 0) grain = 1;
    // Small jobs cost more to hand out than to run.
    if (count <= grain) {
        fn(context, 0, count);
        return;
    }
    if (JobTeam* team = JobTeam::OfCallingThread()) {
        team->Run(count, grain, fn, context);
        return;
    }
    const SchedulerMark scheduling(true);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain),
                      [fn, context](const tbb::blocked_range<std::size_t>& r) {
                          // The body is not scheduler code, so the mark is false while it runs and
                          // goes back to its former value afterwards.
                          const SchedulerMark running(false);
                          fn(context, r.begin(), r.end());
                      });
}

void ParallelForOwnThreads(std::size_t count, const std::function<void(std::size_t)>& fn,
                           unsigned maxThreads) {
    if (count == 0) return;
    // hardware_concurrency may return 0, hence the floor of 1. Count 3, maxThreads 8 and 16 cores
    // give 3 threads: two helpers plus the caller.
    const std::size_t threads = std::min<std::size_t>(
        {count, std::max(1u, maxThreads), std::max(1u, std::thread::hardware_concurrency())});
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) fn(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    // The helpers use next and fn by reference, so they must end before this returns.
    for (std::thread& helper : helpers) helper.join();
}

int JobWorkerCount() {
    return tbb::info::default_concurrency();
}

}  // namespace engine
