/*
 * Keeps a queue of timed positions and turns it, on request, into the drawn line and its box. A
 * late update drops old points before it may add a new one.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

// Points are added at the back as time goes on, so the loop can stop at the first one young
// enough.
void TrailRenderer::Expire(double now) {
    while (!points_.empty() && now - points_.front().born > static_cast<double>(time_)) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    Expire(now);
    if (!emitting_) return;
    Vector3 p = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance_)
        points_.push_back({p, now});
}

std::vector<Vector3> TrailRenderer::DrawnPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size() + 1);
    out.push_back(transform()->position());
    // A point just recorded equals the object's position; skipping repeats avoids segments of zero
    // length.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (it->position != out.back()) out.push_back(it->position);
    return out;
}

Bounds TrailRenderer::bounds() const {
    auto pts = DrawnPositions();
    // The object's position is in the list even without points, so front() is valid.
    Bounds b(pts.front(), Vector3::zero());
    for (const Vector3& p : pts) b.Encapsulate(p);
    return b;
}

}  // namespace engine
