#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/PathOptions.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPool.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// A transform moving along waypoints at constant speed (engine-internal).
class PathTween : public TweenCore {
  public:
    PathTween(Transform* t, std::span<const Vector3> waypoints, PathOptions options);

    // The point at fraction f (0..1) of the path's length (after Init).
    Vector3 PointAt(float f) const;
    float length() const { return length_; }

  protected:
    void Init() override;
    void ApplyAt(float e, int loop) override;
    float Distance() const override { return length_; }

  private:
    Vector3 SegmentPoint(int seg, float u) const;

    Transform* transform_;
    template <typename T>
    using Pooled = std::vector<T, TweenPool::Allocator<T>>;  // recycled with the tween
    Pooled<Vector3> waypoints_;
    PathOptions options_;
    Pooled<Vector3> points_;  // start, waypoints, (start again when closed)
    struct Sample {
        float distance;
        int segment;
        float u;
    };
    Pooled<Sample> samples_;
    float length_ = 0.0f;
};

}  // namespace engine::detail
