/*
 * A curve through keyframes, evaluated by cubic Hermite interpolation. The constructor and AddKey
 * keep the keys in time order, which the binary search in Evaluate relies on.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // Sorting sorted keys would still take a scratch buffer.
    if (std::is_sorted(keys_.begin(), keys_.end(), earlier)) return;
    // Stable, so keys with equal times keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope becomes flat.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end checks above leave a time strictly between the first and last keys, so the key found
    // has one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float u = (time - a.time) / dt;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Cubic Hermite with tangents scaled to the segment's length.
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // For EaseInOut(0, 0, 1, 10) at 0.25 the tangents are 0 and h01 is 0.15625, giving 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe k) {
    // Inserts after keys of equal time. The returned index shifts if a later insert lands at or
    // before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                               [](float t, const Keyframe& key) { return t < key.time; });
    it = keys_.insert(it, k);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0.0f, 0.0f});
}

// Gives each key the slope between its neighbours; an end key stands in for its missing neighbour.
// Keys (0,0), (1,2), (3,3) get slopes 2, 1 and 0.5. Only tangents are written, so earlier results
// do not affect later ones.
void AnimationCurve::SmoothTangents() {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Keyframe& prev = keys_[i == 0 ? 0 : i - 1];
        const Keyframe& next = keys_[i + 1 < n ? i + 1 : n - 1];
        const float dt = next.time - prev.time;
        const float slope = dt > 0.0f ? (next.value - prev.value) / dt : 0.0f;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

}  // namespace engine
