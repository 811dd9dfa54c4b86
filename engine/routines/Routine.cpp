#include "engine/routines/Routine.h"

#include <exception>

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
