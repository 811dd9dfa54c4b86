#pragma once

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
    // Without branches (x - x is 0 for every finite x, NaN for infinities
    // and NaN), so a pass can sort boxes out without guessing.
    bool finite() const {
        return (cx - cx == 0.0f) & (cy - cy == 0.0f) & (hx - hx == 0.0f) & (hy - hy == 0.0f);
    }
};

// The overlap test of every pass: boxes that only touch along an edge overlap.
inline bool BoxesOverlap(const OverlapBox& bullet, const OverlapBox& target) {
    return !(target.top() < bullet.bottom() || bullet.right() < target.left() ||
             bullet.left() > target.right() || bullet.top() < target.bottom());
}
