/*
 * Stores a rectangle as a corner plus a size and derives the far edges on each call, so changing x
 * or y moves it without resizing it.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// An axis-aligned rectangle: x, y is the lower-left corner (y grows upward).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Edges are not reordered: MinMax(10, 20, 110, 70) gives width 100 and height 50, while
    // swapped edges give a negative size, which contains no point.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Touching counts: x spans 0..10 and 10..20 pass, though the shared part has zero width.
        return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax();
    }
    // The common part; zero size when they do not overlap.
    Rect Intersect(const Rect& o) const;
    // Compares the floats exactly, so rectangles differing only by rounding are unequal.
    bool operator==(const Rect& o) const = default;
};

}  // namespace engine::ui
