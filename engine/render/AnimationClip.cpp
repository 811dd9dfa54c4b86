/*
 * Keeps a clip's timing data and its events sorted by time, whether they arrive singly through
 * InsertByTime or as a whole list through SetEvents.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length < 0.0f ? 0.0f : length), loop_(loop) {}

void InsertByTime(std::vector<AnimationEvent>& events, AnimationEvent e) {
    // upper_bound finds the first strictly later event, so a new one at 1.0 goes behind those
    // already at 1.0.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

void AnimationClip::AddEvent(AnimationEvent e) {
    InsertByTime(events_, std::move(e));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

}  // namespace engine
