#include "engine/routines/Routine.h"

#include <algorithm>
#include <exception>
#include <new>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().task = parent.promise().task;
    h_.promise().continuation = parent;
    if (h_.promise().task) h_.promise().task->current = h_;
    return h_;
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Logf(LogLevel::Error, "Exception in a routine: {}", e.what());
    } catch (...) {
        LogError("Exception in a routine");
    }
    // The whole routine ends; a waiting parent is not resumed.
    if (task) task->stopped = true;
}

std::coroutine_handle<> Routine::promise_type::OnFinished() noexcept {
    if (task && task->stopped) return std::noop_coroutine();
    if (continuation) {
        if (task) task->current = continuation;
        return continuation;
    }
    if (task) task->finished = true;
    return std::noop_coroutine();
}

namespace {
// Frames by size class of 64 bytes; larger ones go straight to the heap.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kFirstBatch = 8;

// A class out of frames makes as many again as it has made (a new high of
// routines alive at once would otherwise allocate one frame each time, now
// and then, long after warm-up), and its free list keeps room for all.
struct FramePool {
    std::vector<void*> free[kClasses];
    std::size_t made[kClasses] = {};
};

// Never destroyed: frames may still end during static destruction.
FramePool& Pool() {
    thread_local FramePool* pool = new FramePool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    FramePool& pool = Pool();
    std::vector<void*>& list = pool.free[c];
    if (list.empty()) {
        const std::size_t batch = std::max(kFirstBatch, pool.made[c]);
        list.reserve(pool.made[c] + batch);
        for (std::size_t i = 0; i < batch; ++i) list.push_back(::operator new(c* kClassBytes));
        pool.made[c] += batch;
    }
    void* p = list.back();
    list.pop_back();
    return p;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& list = Pool().free[c];
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

void detail::WaitAwaiter::Suspend(RoutineTask* task, std::coroutine_handle<> h) {
    if (RoutineScheduler* rs = RoutineScheduler::Current(); rs && task) rs->Suspend(task, h, *this);
}

namespace {
detail::WaitAwaiter Make(detail::WaitKind kind, double seconds = 0.0) {
    detail::WaitAwaiter w;
    w.kind = kind;
    w.seconds = seconds;
    return w;
}
}  // namespace

detail::WaitAwaiter Wait(double seconds) {
    return Make(detail::WaitKind::Seconds, seconds);
}
detail::WaitAwaiter WaitRealtime(double seconds) {
    return Make(detail::WaitKind::Realtime, seconds);
}
detail::WaitAwaiter NextFrame() {
    return Make(detail::WaitKind::NextFrame);
}
detail::WaitAwaiter EndOfFrame() {
    return Make(detail::WaitKind::EndOfFrame);
}
detail::WaitAwaiter WaitFixed() {
    return Make(detail::WaitKind::Fixed);
}

detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    detail::WaitAwaiter w = Make(detail::WaitKind::Until);
    w.until = std::move(pred);
    return w;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> pred) {
    detail::WaitAwaiter w = Make(detail::WaitKind::Until);
    w.until = [p = std::move(pred)] { return !p(); };
    return w;
}

}  // namespace engine
