#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// An event passed by a move of clip time, with the absolute clip time it
// fell on (loop number times the length plus its own time).
template <typename Event>
struct PassedEvent {
    double at = 0.0;
    const Event* event = nullptr;
};

// Appends to out the events of a time-ordered list (anything with a
// `time`) that a clip's time passes when it moves from `from` to `to`
// (to >= from): those with from < time <= to, and those at `from` itself
// too when includeStart (a state just entered). A looping clip of length >
// 0 passes its events once per loop it crosses (at most 100 loops per
// move); a clip that does not loop passes nothing beyond its length.
template <typename Event>
void CollectPassedEvents(const std::vector<Event>& events, float length, bool loop, double from, double to,
                         bool includeStart, std::vector<PassedEvent<Event>>& out) {
    if (events.empty() || to < from) return;
    auto window = [&](double base, double a, double b, bool inclusive) {
        for (const Event& e : events) {
            const double t = e.time;
            if (t > b) break;
            if (t > a || (inclusive && t >= a)) out.push_back({base + t, &e});
        }
    };
    const double len = length;
    if (!loop || len <= 0.0) {
        if (from > len || (from == len && !includeStart && len > 0.0)) return;
        window(0.0, from, std::min(to, len), includeStart);
        return;
    }
    double k = std::floor(from / len);
    for (int n = 0; n < 100; ++n, k += 1.0) {
        const double start = k * len;
        if (start > to) break;
        // A later loop starts afresh: its events at 0 count.
        window(start, std::max(from, start) - start, std::min(to, start + len) - start,
               n == 0 ? includeStart : true);
    }
}

}  // namespace engine
