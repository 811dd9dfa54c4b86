/*
 * Moves a transform along a line or curve at near-constant speed by measuring the path first. Init
 * builds the point list from the transform's current position and the waypoints, then fills a
 * table of running distances. PointAt looks a distance up in that table and lets SegmentPoint
 * compute the position, and ApplyAt writes it and, if asked, the rotation. Points, samples and
 * length belong together, so Init must run before the others and rebuilds all three.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace engine::detail {

PathTween::PathTween(Transform* t, std::span<const Vector3> waypoints, PathOptions options)
    : transform_(t), waypoints_(waypoints.begin(), waypoints.end()), options_(options) {
    // Zero steps would leave a curve without samples, and so without length.
    options_.resolution = std::max(options_.resolution, 1);
}

void PathTween::Init() {
    points_.clear();
    points_.reserve(waypoints_.size() + 2);
    points_.push_back(options_.local ? transform_->localPosition() : transform_->position());
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    if (options_.closed && points_.size() > 1) points_.push_back(points_.front());

    length_ = 0.0f;
    const int segments = static_cast<int>(points_.size()) - 1;
    // A straight segment is measured exactly by its end point alone.
    const int steps = options_.type == PathType::Linear ? 1 : options_.resolution;
    samples_.clear();
    samples_.reserve(1 + static_cast<std::size_t>(std::max(segments, 0) * steps));
    samples_.push_back(Sample{0.0f, 0, 0.0f});
    Vector3 prev = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= steps; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(steps);
            Vector3 p = SegmentPoint(s, u);
            length_ += Vector3::Distance(prev, p);
            // For a linear path (0,0), (3,0), (3,4) the stored distances are 0, 3 and 7.
            samples_.push_back(Sample{length_, s, u});
            prev = p;
        }
    }
}

// A Catmull-Rom curve: it passes through p1 at u = 0 and p2 at u = 1, with p0 and p3 shaping the
// tangents. seg + 1 must be a valid index.
Vector3 PathTween::SegmentPoint(int seg, float u) const {
    const int n = static_cast<int>(points_.size());
    const Vector3& p1 = points_[static_cast<std::size_t>(seg)];
    const Vector3& p2 = points_[static_cast<std::size_t>(seg + 1)];
    if (options_.type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // Neighbours: wrap around a closed path, repeat the ends of an open one.
    Vector3 p0 = seg > 0 ? points_[static_cast<std::size_t>(seg - 1)]
                         : (options_.closed && n > 2 ? points_[n - 2] : p1);
    Vector3 p3 = seg + 2 < n ? points_[static_cast<std::size_t>(seg + 2)]
                             : (options_.closed && n > 2 ? points_[1] : p2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 PathTween::PointAt(float f) const {
    if (points_.empty()) return {};
    if (samples_.size() < 2 || length_ <= 0.0f) return points_.back();
    f = Mathf::Clamp01(f);
    const float d = f * length_;
    // Finds the first sample at or beyond d. With distances 0, 3, 7 and f = 0.5, d is 3.5, so b is
    // the sample at 7 and k = 0.5 / 4 = 0.125.
    auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                               [](const Sample& s, float v) { return s.distance < v; });
    if (it == samples_.begin()) return points_.front();
    if (it == samples_.end()) return points_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    const float k = span > 0.0f ? (d - a.distance) / span : 0.0f;
    // When b opens a new segment, a carries the previous segment's u = 1, which means 0 in b's
    // segment.
    const float ua = a.segment == b.segment ? a.u : 0.0f;
    return SegmentPoint(b.segment, ua + (b.u - ua) * k);
}

void PathTween::ApplyAt(float e, int) {
    if (points_.empty()) return;
    // Eased values outside 0..1 stop at the path's ends.
    const float f = Mathf::Clamp01(e);
    const Vector3 p = PointAt(f);
    if (options_.local)
        transform_->SetLocalPosition(p);
    else
        transform_->SetPosition(p);
    if (options_.lookAhead < 0.0f || length_ <= 0.0f) return;

    // The minimum step keeps a look-ahead of 0 from comparing the point with itself.
    float ahead = f + std::max(options_.lookAhead, 0.001f);
    Vector3 dir;
    if (ahead > 1.0f && options_.closed) ahead -= 1.0f;
    if (ahead <= 1.0f) dir = PointAt(ahead) - p;
    if (dir.sqrMagnitude() < 1e-12f)
        dir = p - PointAt(std::max(f - 0.001f, 0.0f));  // at the end: keep heading
    if (dir.sqrMagnitude() < 1e-12f) return;

    Quaternion q;
    if (options_.mode == PathMode::TopDown2D) {
        const float want = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
        // The axis angle is subtracted so that this axis, not +x, faces the heading: with +y (90
        // degrees) and a heading along +x (0), the turn is -90.
        const float axis = std::atan2(options_.forwardAxis.y, options_.forwardAxis.x) * Mathf::Rad2Deg;
        q = Quaternion::Euler(0.0f, 0.0f, want - axis);
    } else {
        q = Quaternion::FromToRotation(options_.forwardAxis, dir.normalized());
    }
    if (options_.local)
        transform_->SetLocalRotation(q);
    else
        transform_->SetRotation(q);
}

}  // namespace engine::detail
