#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;
class Routine;

namespace detail {
struct RoutineTask;

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, Fixed, EndOfFrame, Until };

// What a suspended routine waits for.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(h.promise().task, h);
    }
    void await_resume() const noexcept {}
    void Suspend(RoutineTask* task, std::coroutine_handle<> h);
};
}  // namespace detail

// A resumable step sequence: the return type of a coroutine function that a
// Behaviour runs with StartRoutine. It does nothing until started; awaiting a
// Routine from inside another runs it to its end as a nested step.
class Routine {
  public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            return h.promise().OnFinished();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, when nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // An escaping exception is logged and ends the whole routine.
        void unhandled_exception() noexcept;
        // Where control goes when this frame ends: the parent, or back to the scheduler.
        std::coroutine_handle<> OnFinished() noexcept;
        // Frames come from per-thread free lists by size, so starting a
        // routine allocates nothing once a frame of its size was freed.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // co_await of a nested routine.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle handle() const { return h_; }
    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies a started routine; empty (false) when nothing was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Awaitables, for `co_await` inside a Routine. Every wait resumes in a later
// pass than the one it started in (a zero wait still yields).
// Resumes once `seconds` of scaled game time have passed (a time scale of 0 holds it).
detail::WaitAwaiter Wait(double seconds);
// Resumes once `seconds` of unscaled real time have passed.
detail::WaitAwaiter WaitRealtime(double seconds);
// Resumes in the routine pass of the next frame (after Update).
detail::WaitAwaiter NextFrame();
// Resumes at the end of the frame (after LateUpdate and rendering).
detail::WaitAwaiter EndOfFrame();
// Resumes after the next fixed step's FixedUpdate pass.
detail::WaitAwaiter WaitFixed();
// Resumes in the first routine pass (from the next frame on) where pred() holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> pred);
// Resumes in the first routine pass where pred() no longer holds.
detail::WaitAwaiter WaitWhile(std::function<bool()> pred);
// Resumes once op.isDone() (op must outlive the wait; see the shared_ptr form).
template <typename Op>
requires requires(Op& o) {
    o.isDone();
}
detail::WaitAwaiter WaitFor(Op& op) {
    return WaitUntil([&op] { return op.isDone(); });
}
template <typename Op>
detail::WaitAwaiter WaitFor(std::shared_ptr<Op> op) {
    return WaitUntil([op = std::move(op)] { return !op || op->isDone(); });
}

}  // namespace engine
