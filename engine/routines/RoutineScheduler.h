#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;

namespace detail {
struct RoutineTask {
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost frame to resume
    WaitKind kind = WaitKind::None;
    double target = 0.0;
    int frameSet = 0;
    std::int64_t fixedSet = 0;
    std::function<bool()> until;
    bool untilNegate = false;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    bool retired = false;
};
}  // namespace detail

// Runs the routines and timed calls of one Application (engine-internal;
// game code uses Behaviour::StartRoutine / Invoke).
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();

    static RoutineScheduler* Current();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(Behaviour* owner, RoutineHandle handle);
    void StopAll(Behaviour* owner);
    bool IsRunning(const Behaviour* owner, RoutineHandle handle) const;

    void AddTimer(Behaviour* owner, std::string name, double first, double period, std::function<void()> fn);
    void CancelTimers(Behaviour* owner, std::string_view name);
    void CancelAllTimers(Behaviour* owner);
    bool HasTimer(const Behaviour* owner, std::string_view name) const;

    // Passes of the frame loop.
    void RunTimers();
    void RunFrameWaits();
    void RunFixedWaits();
    void RunEndOfFrame();
    // Drops finished routines and cancelled timers (between passes).
    void Compact();
    // Stops everything (shutdown).
    void Clear();

    // Number of routines waiting or running (tests).
    std::size_t RoutineCount() const;

    // Called by the awaitables.
    void Suspend(detail::RoutineTask* task, std::coroutine_handle<> h, const detail::WaitAwaiter& wait);

  private:
    struct Timer {
        Behaviour* owner;
        std::string name;
        double remaining;
        double period;
        std::function<void()> fn;
        int frameSet;
        bool alive;
    };

    void Resume(detail::RoutineTask* task);
    void Retire(detail::RoutineTask* task);
    template <typename Ready>
    void RunWaits(Ready&& ready);

    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::vector<std::unique_ptr<detail::RoutineTask>> freeTasks_;  // retired, kept for reuse
    std::vector<std::unique_ptr<Timer>> timers_;
    std::uint64_t lastId_ = 0;
    int passDepth_ = 0;
    std::size_t retired_ = 0;
    std::size_t deadTimers_ = 0;
};

}  // namespace engine
