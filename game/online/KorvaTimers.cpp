/*
 * Keeps callbacks with their deadlines in a map by id and runs the due ones from Tick, so nothing
 * fires unless Tick is called.
 */
#include "game/online/KorvaTimers.h"

#include <algorithm>
#include <chrono>
#include <vector>

KorvaTimers::KorvaTimers() {
    clock_ = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

std::uint64_t KorvaTimers::After(double seconds, std::function<void()> fn) {
    std::uint64_t id = ++lastId_;
    timers_.emplace(id, Timer{clock_() + seconds, std::move(fn)});
    return id;
}

void KorvaTimers::Cancel(std::uint64_t id) {
    timers_.erase(id);
}

void KorvaTimers::Tick() {
    double now = clock_();
    std::vector<std::pair<double, std::uint64_t>> due;
    // Due ids are gathered first because callbacks may change the map. A timer added by a callback
    // waits for the next Tick, even with zero seconds.
    for (const auto& [id, t] : timers_)
        if (t.deadline <= now) due.emplace_back(t.deadline, id);
    // Equal deadlines run in order of creation, since ids rise.
    std::sort(due.begin(), due.end());
    for (const auto& [deadline, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // cancelled by an earlier one
        auto fn = std::move(it->second.fn);
        // Erased before the call, so fn can cancel its own id harmlessly.
        timers_.erase(it);
        if (fn) fn();
    }
}
