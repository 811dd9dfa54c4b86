#pragma once

#include <cmath>

// An upright box in world x and y: centre and half extents.
struct OverlapBox {
    float cx = 0.0f;
    float cy = 0.0f;
    float hx = 0.0f;
    float hy = 0.0f;

    float left() const { return cx - hx; }
    float right() const { return cx + hx; }
    float bottom() const { return cy - hy; }
    float top() const { return cy + hy; }
    bool finite() const {
        return std::isfinite(cx) && std::isfinite(cy) && std::isfinite(hx) && std::isfinite(hy);
    }
};

// The overlap test of every pass: boxes that only touch along an edge overlap.
inline bool BoxesOverlap(const OverlapBox& bullet, const OverlapBox& target) {
    return !(target.top() < bullet.bottom() || bullet.right() < target.left() ||
             bullet.left() > target.right() || bullet.top() < target.bottom());
}
