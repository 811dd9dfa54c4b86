/*
 * Moves a value of type V along a straight line between two ends, reading it through one callable
 * and writing it through another. Init or MakeFrom must fix start_, end_ and change_ before
 * ApplyAt, which writes the start plus change_ times e. The ValueDistance overloads give the
 * length of that line, so a new V needs one as well.
 */
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

inline float ValueDistance(float a, float b) {
    return std::fabs(b - a);
}
inline float ValueDistance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}
inline float ValueDistance(Color a, Color b) {
    Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

// A tween of a value read by a getter and written by a setter.
template <typename V>
class ValueTween : public TweenCore {
  public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), given_(end) {}

    // Start at the given value, end at the current one; applied now.
    bool MakeFrom() override {
        if (!get_ || !set_ || TargetGone()) return false;
        V current = get_();
        // With a current value of 10 and a relative 5, the tween starts at 15 and returns to 10.
        start_ = relative ? current + given_ : given_;
        end_ = current;
        change_ = end_ - start_;
        initialised = true;
        set_(start_);
        return true;
    }

  protected:
    void Init() override {
        start_ = get_ ? get_() : V{};
        end_ = relative ? start_ + given_ : given_;
        change_ = end_ - start_;
    }
    void ApplyAt(float e, int loop) override {
        if (!set_) return;
        V base = start_;
        // Each finished loop shifts the base by one whole change: from 0 to 10, loop 2 at e 0.5
        // writes 25.
        if (loopType == LoopType::Incremental) base = base + change_ * static_cast<float>(loop);
        set_(base + change_ * e);
    }
    float Distance() const override { return ValueDistance(start_, end_); }

  private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V given_;
    V start_{};
    V end_{};
    V change_{};
};

}  // namespace engine::detail
