/*
 * Keeps coroutine routines and timed calls for their owners and moves them on in separate passes
 * over two lists. Start runs a routine at once up to its first wait; the awaitable then calls
 * Suspend, which records what the routine waits for, and a later pass that finds the wait over
 * calls Resume. Ended entries are only marked while a pass runs, since code called from a pass may
 * start or stop others. Compact takes them out once passDepth_ is back at zero, and ended routine
 * tasks go to a free list for reuse.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"

namespace engine {

namespace {
// Clock sums drift by a few ulps; a wait of 1 s at 60 fps must end on frame 60.
constexpr double kEpsilon = 1e-6;
// Catch-up bound for a repeating call whose period is shorter than a frame.
constexpr int kMaxFiresPerFrame = 1000;

// Needs a current Application: the result is dereferenced unchecked.
const detail::TimeState& T() {
    return Application::Current()->timeState();
}
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineScheduler* RoutineScheduler::Current() {
    Application* app = Application::Current();
    return app ? &app->routines() : nullptr;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (freeTasks_.empty()) {
        // As many tasks again as there are, with room in both lists for all:
        // a steady load stops allocating after a few new highs.
        const std::size_t made = tasks_.size();
        // With 0 tasks this makes 8, then 8 more at 8, then 16 at 16. Because freeTasks_ is empty
        // here, tasks_ holds every task there is, so the reserve also covers the moves Compact
        // makes later.
        const std::size_t batch = std::max<std::size_t>(8, made);
        tasks_.reserve(made + batch);
        freeTasks_.reserve(made + batch);
        for (std::size_t i = 0; i < batch; ++i) freeTasks_.push_back(std::make_unique<detail::RoutineTask>());
    }
    std::unique_ptr<detail::RoutineTask> task = std::move(freeTasks_.back());
    freeTasks_.pop_back();
    *task = detail::RoutineTask{};
    task->owner = owner;
    // Ids start at 1 and are not reused, so an old handle cannot match a recycled task.
    task->id = ++lastId_;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->current = task->root;
    // The raw pointer outlives the move into tasks_ and any growth of that vector, since only the
    // unique_ptr moves.
    detail::RoutineTask* t = task.get();
    tasks_.push_back(std::move(task));
    ++owner->routineCount_;
    // May run the routine to its end and retire it here; the task object stays in tasks_, so
    // reading its id afterwards is still valid.
    Resume(t);
    return RoutineHandle{t->id};
}

void RoutineScheduler::Suspend(detail::RoutineTask* task, std::coroutine_handle<> h,
                               const detail::WaitAwaiter& w) {
    const detail::TimeState& ts = T();
    // With nested routines this is the innermost frame, while root stays the one to destroy.
    task->current = h;
    task->kind = w.kind;
    task->frameSet = ts.frameCount;
    task->fixedSet = ts.fixedStepCount;
    task->until = w.until;
    switch (w.kind) {
        case detail::WaitKind::Seconds:
            // At time 2.0, a wait of 1.5 gives target 3.5. Scaled and unscaled waits each keep to
            // their own clock.
            task->target = ts.time + w.seconds;
            break;
        case detail::WaitKind::Realtime:
            task->target = ts.unscaledTime + w.seconds;
            break;
        default:
            task->target = 0.0;
    }
}

void RoutineScheduler::Resume(detail::RoutineTask* task) {
    if (task->retired || task->stopped || task->finished) return;
    task->running = true;
    // Cleared before resuming, not after: the routine may call Suspend inside resume(), and that
    // new wait must survive.
    task->kind = detail::WaitKind::None;
    task->until = nullptr;
    ++passDepth_;
    task->current.resume();
    --passDepth_;
    // While running was set, Stop and StopAll only marked the task, because a frame must not be
    // destroyed while it executes. The destruction they put off happens here.
    task->running = false;
    if (task->finished || task->stopped) Retire(task);
}

// Ends a task once, however often it is asked. The flags are set before the frame is destroyed, so
// destructors in it that stop routines find this one already retired. The task keeps its slot in
// tasks_ until Compact, which keeps the indices of a running pass valid.
void RoutineScheduler::Retire(detail::RoutineTask* task) {
    if (task->retired) return;
    task->retired = true;
    task->stopped = true;
    task->kind = detail::WaitKind::None;
    task->until = nullptr;
    if (task->owner) --task->owner->routineCount_;
    task->owner = nullptr;
    // Destroying the root frame destroys the nested routines it holds.
    if (task->root) task->root.destroy();
    task->root = {};
    ++retired_;
}

// Does nothing for a handle that has ended or belongs to another owner.
void RoutineScheduler::Stop(Behaviour* owner, RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id != handle.id || t->owner != owner || t->retired) continue;
        t->stopped = true;
        // A routine stopping itself ends when it next suspends.
        if (!t->running) Retire(t.get());
        return;
    }
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    // The owner's count lets the walk end early once its last routine is retired. A running one
    // stays counted until Resume retires it.
    for (std::size_t i = 0; i < tasks_.size() && owner->routineCount_ > 0; ++i) {
        detail::RoutineTask* t = tasks_[i].get();
        if (t->owner != owner || t->retired) continue;
        t->stopped = true;
        if (!t->running) Retire(t);
    }
}

bool RoutineScheduler::IsRunning(const Behaviour* owner, RoutineHandle handle) const {
    for (const auto& t : tasks_)
        if (t->id == handle.id) return t->owner == owner && !t->retired && !t->stopped;
    return false;
}

std::size_t RoutineScheduler::RoutineCount() const {
    // Retired tasks still hold slots until Compact: 10 slots with 3 retired count as 7.
    return tasks_.size() - retired_;
}

// Visits each task at most once, so a routine that waits again during the pass is not resumed
// twice by it. Indexing is needed because a resumed routine can grow tasks_.
template <typename Ready>
void RoutineScheduler::RunWaits(Ready&& ready) {
    ++passDepth_;
    // Routines started during the pass wait for the next one.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineTask* t = tasks_[i].get();
        if (t->retired || t->running || t->kind == detail::WaitKind::None) continue;
        bool go = false;
        // An Until condition is caller code; when it throws a std::exception, only its own routine
        // ends and the pass goes on.
        try {
            go = ready(*t);
        } catch (const std::exception& e) {
            Logf(LogLevel::Error, "Exception in a routine's wait condition: {}", e.what());
            t->stopped = true;
            Retire(t);
            continue;
        }
        if (go) Resume(t);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::RunFrameWaits() {
    const detail::TimeState& ts = T();
    RunWaits([&ts](detail::RoutineTask& t) {
        // A wait set in frame 10 can end in frame 11 at the earliest, even a wait of 0 seconds.
        if (t.frameSet >= ts.frameCount) return false;
        switch (t.kind) {
            case detail::WaitKind::NextFrame:
                return true;
            case detail::WaitKind::Seconds:
                return ts.time + kEpsilon >= t.target;
            case detail::WaitKind::Realtime:
                return ts.unscaledTime + kEpsilon >= t.target;
            case detail::WaitKind::Until:
                // An empty condition counts as met.
                return !t.until || t.until();
            // Fixed and end-of-frame waits are left to their own passes.
            default:
                return false;
        }
    });
}

void RoutineScheduler::RunFixedWaits() {
    const detail::TimeState& ts = T();
    RunWaits([&ts](detail::RoutineTask& t) {
        // A wait set during step 7 needs the count to reach 8, so it cannot end within the step
        // that set it.
        return t.kind == detail::WaitKind::Fixed && t.fixedSet < ts.fixedStepCount;
    });
}

void RoutineScheduler::RunEndOfFrame() {
    RunWaits([](detail::RoutineTask& t) { return t.kind == detail::WaitKind::EndOfFrame; });
}

// ---- timed calls ------------------------------------------------------------

void RoutineScheduler::AddTimer(Behaviour* owner, std::string name, double first, double period,
                                std::function<void()> fn) {
    timers_.push_back(std::make_unique<Timer>(
        Timer{owner, std::move(name), first, period, std::move(fn), T().frameCount, true}));
    ++owner->timerCount_;
}

// Marks only, since the timer may be the one whose fn is running; erasing it would destroy that
// function during its own call.
void RoutineScheduler::CancelTimers(Behaviour* owner, std::string_view name) {
    for (auto& t : timers_)
        if (t->alive && t->owner == owner && t->name == name) {
            t->alive = false;
            --owner->timerCount_;
            ++deadTimers_;
        }
}

void RoutineScheduler::CancelAllTimers(Behaviour* owner) {
    for (auto& t : timers_)
        if (t->alive && t->owner == owner) {
            t->alive = false;
            --owner->timerCount_;
            ++deadTimers_;
        }
}

bool RoutineScheduler::HasTimer(const Behaviour* owner, std::string_view name) const {
    for (const auto& t : timers_)
        if (t->alive && t->owner == owner && t->name == name) return true;
    return false;
}

void RoutineScheduler::RunTimers() {
    if (timers_.empty()) return;
    const detail::TimeState& ts = T();
    ++passDepth_;
    const std::size_t n = timers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Timer* t = timers_[i].get();
        if (!t->alive) continue;
        // Held, not counted down, while the object is inactive.
        if (!t->owner->gameObject()->activeInHierarchy()) continue;
        if (t->frameSet < ts.frameCount) t->remaining -= ts.deltaTime;
        // With 0.1 left, a period of 0.1 and a frame of 0.25, remaining goes to -0.15, then -0.05
        // and 0.05: two calls, and the rest carries over, so the rate does not drift.
        for (int fires = 0; t->alive && t->remaining <= kEpsilon && fires < kMaxFiresPerFrame; ++fires) {
            // Rescheduled or ended before fn runs, so fn can cancel its own timer or add a new one
            // under the same name.
            if (t->period > 0.0) {
                t->remaining += t->period;
            } else {
                t->alive = false;
                --t->owner->timerCount_;
                ++deadTimers_;
            }
            try {
                t->fn();
            } catch (const std::exception& e) {
                Logf(LogLevel::Error, "Exception in timed call '{}': {}", t->name, e.what());
            } catch (...) {
                Logf(LogLevel::Error, "Exception in timed call '{}'", t->name);
            }
        }
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (passDepth_ > 0) return;
    if (retired_ > 0) {
        // Retired tasks wait in the free list for the next start.
        std::size_t kept = 0;
        // Closes the gaps in order: for live A, retired R, live B, R moves to the free list and B
        // to slot 1, and the resize leaves two slots.
        for (auto& t : tasks_) {
            if (t->retired)
                freeTasks_.push_back(std::move(t));
            else if (&tasks_[kept++] != &t)
                tasks_[kept - 1] = std::move(t);
        }
        tasks_.resize(kept);
        retired_ = 0;
    }
    if (deadTimers_ > 0) {
        std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return !t->alive; });
        deadTimers_ = 0;
    }
}

void RoutineScheduler::Clear() {
    // Holds off Compact while the loop walks tasks_.
    ++passDepth_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::RoutineTask* t = tasks_[i].get();
        t->stopped = true;
        if (!t->running) Retire(t);
    }
    // Owners may be gone by now; leave their counters alone.
    for (auto& t : timers_) t->alive = false;
    --passDepth_;
    tasks_.clear();
    freeTasks_.clear();
    timers_.clear();
    retired_ = deadTimers_ = 0;
}

}  // namespace engine
