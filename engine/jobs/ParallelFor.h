#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
using RangeFn = void (*)(void* context, std::size_t begin, std::size_t end);
void RunParallelRange(std::size_t count, std::size_t grain, RangeFn fn, void* context);
}  // namespace detail

// Runs fn(begin, end) over item indices 0..count-1 on the job system's worker
// threads and returns when every item is done, so the caller owns all data
// again afterwards. Items are handed out in contiguous ranges of about
// `grain` indices (never more, and at least half as many unless fewer are
// left); a count of at most `grain` runs inline on the calling thread. fn
// must only touch what belongs to its own indices (no shared writes) and
// must not throw. Nested calls are allowed; nothing is allocated per call.
// Inside a JobScope the calling thread's runs go to the scope's team.
template <typename Fn>
void ParallelForRange(std::size_t count, std::size_t grain, Fn&& fn) {
    using F = std::remove_reference_t<Fn>;
    detail::RunParallelRange(
        count, grain,
        [](void* context, std::size_t begin, std::size_t end) { (*static_cast<F*>(context))(begin, end); },
        const_cast<void*>(static_cast<const void*>(std::addressof(fn))));
}

// One call of fn per index, spread as ParallelForRange does.
template <typename Fn>
void ParallelFor(std::size_t count, Fn&& fn, std::size_t grain = 256) {
    ParallelForRange(count, grain, [&fn](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) fn(i);
    });
}

// Number of threads a ParallelFor may use (workers and the caller).
int JobWorkerCount();

// True while the calling thread is in the job system's own scheduling code
// (handing out ranges, waiting for them), false while it runs a job's items
// or anything else. The scheduler keeps its own books and may allocate for
// them now and then, when workers leave and rejoin under load; allocation
// counts of the game's own work leave those out.
bool InJobScheduler();

// One call of fn per index, on at most maxThreads threads made for this call
// (the caller is one of them) that have all ended when it returns: no worker
// outlives it, so the process may fork afterwards. For one-off work such as
// reading the tables at start-up. fn must not throw.
void ParallelForOwnThreads(std::size_t count, const std::function<void(std::size_t)>& fn,
                           unsigned maxThreads = 8);

}  // namespace engine
