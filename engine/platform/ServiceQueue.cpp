/*
 * Holds the poster and clock the application installs, and sends each job through the current
 * poster. After turns a delay into a deadline on that clock, and WaitUntil posts itself again
 * until the deadline is reached. One mutex guards the shared state and is held only while it is
 * copied or replaced.
 */
#include "engine/platform/ServiceQueue.h"

#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct QueueState {
    std::mutex mutex;
    ServiceQueue::Poster poster;
    std::function<double()> realtime;
};

QueueState& State() {
    static QueueState s;
    return s;
}

void WaitUntil(double due, std::shared_ptr<std::function<void()>> fn) {
    if (ServiceQueue::Realtime() >= due) {
        (*fn)();
        return;
    }
    ServiceQueue::Post([due, fn] { WaitUntil(due, fn); });
}

}  // namespace

void ServiceQueue::Set(Poster poster, std::function<double()> realtime) {
    std::lock_guard lock(State().mutex);
    State().poster = std::move(poster);
    State().realtime = std::move(realtime);
}

void ServiceQueue::Clear() {
    Set(nullptr, nullptr);
}

void ServiceQueue::Post(std::function<void()> fn) {
    Poster poster;
    {
        std::lock_guard lock(State().mutex);
        poster = State().poster;
    }
    // Called outside the lock: the mutex is not recursive, so a poster or job that posts again
    // would otherwise deadlock.
    if (poster) {
        poster(std::move(fn));
    } else if (fn) {
        fn();
    }
}

double ServiceQueue::Realtime() {
    std::function<double()> realtime;
    {
        std::lock_guard lock(State().mutex);
        realtime = State().realtime;
    }
    return realtime ? realtime() : 0.0;
}

void ServiceQueue::After(double seconds, std::function<void()> fn) {
    // A negative delay counts as 0. With the clock at 10, a delay of 2.5 is due at 12.5.
    const double due = Realtime() + (seconds > 0 ? seconds : 0);
    auto shared = std::make_shared<std::function<void()>>(std::move(fn));
    Post([due, shared] { WaitUntil(due, shared); });
}

}  // namespace engine
