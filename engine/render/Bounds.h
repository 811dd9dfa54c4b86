#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space (a renderer's extent).
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}
    // The smallest box holding both corners.
    static Bounds MinMax(Vector3 min, Vector3 max);

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    // Edges included; z is compared like x and y.
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& o) const;
    // Grows the box to hold p.
    void Encapsulate(Vector3 p);
};

}  // namespace engine
