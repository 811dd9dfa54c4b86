#include "engine/jobs/ParallelFor.h"

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>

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
    if (grain == 0) grain = 1;
    // Small jobs cost more to hand out than to run.
    if (count <= grain) {
        fn(context, 0, count);
        return;
    }
    const SchedulerMark scheduling(true);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain),
                      [fn, context](const tbb::blocked_range<std::size_t>& r) {
                          const SchedulerMark running(false);
                          fn(context, r.begin(), r.end());
                      });
}

int JobWorkerCount() {
    return tbb::info::default_concurrency();
}

}  // namespace engine
