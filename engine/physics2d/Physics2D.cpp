#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

namespace {

std::vector<BoxCollider2D*>& Registry() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}

// Entry distance of the ray o + d t (d of unit length, or zero) into the box
// [lo, hi] within 0..len; negative when it misses. Starting inside gives 0.
float RayBox(Vector2 o, Vector2 d, float len, Vector2 lo, Vector2 hi) {
    float tMin = 0.0f;
    float tMax = len;
    const float oc[2] = {o.x, o.y};
    const float dc[2] = {d.x, d.y};
    const float loc[2] = {lo.x, lo.y};
    const float hic[2] = {hi.x, hi.y};
    for (int a = 0; a < 2; ++a) {
        if (std::fabs(dc[a]) < 1e-12f) {
            if (oc[a] < loc[a] || oc[a] > hic[a]) return -1.0f;
            continue;
        }
        float t1 = (loc[a] - oc[a]) / dc[a];
        float t2 = (hic[a] - oc[a]) / dc[a];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return -1.0f;
    }
    return tMin;
}

// Entry distance of the ray into a circle of radius r about c; negative on a miss.
float RayCircle(Vector2 o, Vector2 d, float len, Vector2 c, float r) {
    const Vector2 m = o - c;
    const float cc = Vector2::Dot(m, m) - r * r;
    if (cc <= 0.0f) return 0.0f;
    const float b = Vector2::Dot(m, d);
    const float disc = b * b - cc;
    if (b > 0.0f || disc < 0.0f) return -1.0f;
    const float t = -b - std::sqrt(disc);
    return t <= len ? t : -1.0f;
}

struct Shape {
    Vector2 half;         // half size of a swept box (zero for a ray or circle)
    float radius = 0.0f;  // of a swept circle
};

// Entry distance of the swept shape into a collider's box.
float Sweep(const Shape& s, Vector2 o, Vector2 d, float len, Vector2 lo, Vector2 hi) {
    if (s.radius <= 0.0f) return RayBox(o, d, len, lo - s.half, hi + s.half);
    // A circle swept into a box: the box grown by the radius with rounded corners.
    const float r = s.radius;
    float best = -1.0f;
    auto take = [&best](float t) {
        if (t >= 0.0f && (best < 0.0f || t < best)) best = t;
    };
    take(RayBox(o, d, len, {lo.x - r, lo.y}, {hi.x + r, hi.y}));
    take(RayBox(o, d, len, {lo.x, lo.y - r}, {hi.x, hi.y + r}));
    for (Vector2 c : {lo, hi, Vector2{lo.x, hi.y}, Vector2{hi.x, lo.y}}) take(RayCircle(o, d, len, c, r));
    return best;
}

std::size_t Cast(const Shape& shape, Vector2 origin, Vector2 direction, float distance, std::uint32_t mask,
                 std::vector<RaycastHit2D>& out) {
    out.clear();
    const float len = std::isfinite(distance) && distance > 0.0f ? distance : 0.0f;
    Vector2 d = direction.normalized();
    const float dLen = (len > 0.0f && d.sqrMagnitude() > 0.0f) ? len : 0.0f;
    if (dLen == 0.0f) d = Vector2::zero();
    for (BoxCollider2D* c : Registry()) {
        if (!LayerMask::Contains(mask, c->gameObject()->layer())) continue;
        const Bounds b = c->bounds();
        const Vector2 lo{b.min().x, b.min().y};
        const Vector2 hi{b.max().x, b.max().y};
        const float t = Sweep(shape, origin, d, dLen, lo, hi);
        if (t < 0.0f) continue;
        out.push_back({c, origin + d * t, t, dLen > 0.0f ? t / dLen : 0.0f});
    }
    // Nearest first, ties in registry order: an insertion sort (casts hit few
    // colliders) keeps that order without the temporary buffer of stable_sort.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j].distance < out[j - 1].distance; --j)
            std::swap(out[j], out[j - 1]);
    return out.size();
}

}  // namespace

std::size_t Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                  std::vector<RaycastHit2D>& out) {
    return Cast({}, origin, direction, distance, layerMask, out);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    RaycastAll(origin, direction, distance, layerMask, out);
    return out;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               std::uint32_t layerMask) {
    // A shared buffer: the first-hit cast of a beam runs every frame.
    static std::vector<RaycastHit2D> hits;
    if (RaycastAll(origin, direction, distance, layerMask, hits) == 0) return std::nullopt;
    return hits.front();
}

std::size_t Physics2D::BoxCastAll(Vector2 origin, Vector2 size, Vector2 direction, float distance,
                                  std::uint32_t layerMask, std::vector<RaycastHit2D>& out) {
    Shape s;
    s.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return Cast(s, origin, direction, distance, layerMask, out);
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, Vector2 direction,
                                                float distance, std::uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    BoxCastAll(origin, size, direction, distance, layerMask, out);
    return out;
}

std::size_t Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                     std::uint32_t layerMask, std::vector<RaycastHit2D>& out) {
    Shape s;
    s.radius = std::fabs(radius);
    return Cast(s, origin, direction, distance, layerMask, out);
}

const std::vector<BoxCollider2D*>& Physics2D::Colliders() {
    return Registry();
}

void Physics2D::Add(BoxCollider2D* c) {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
}

void Physics2D::Remove(BoxCollider2D* c) {
    auto& r = Registry();
    if (auto it = std::find(r.begin(), r.end(), c); it != r.end()) r.erase(it);
}

}  // namespace engine
