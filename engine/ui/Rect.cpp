/*
 * Computes the overlap of two rectangles; when they are disjoint on either axis, both sizes become
 * zero instead of negative.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine::ui {

Rect Rect::Intersect(const Rect& o) const {
    const float x0 = std::max(xMin(), o.xMin());
    const float y0 = std::max(yMin(), o.yMin());
    const float x1 = std::min(xMax(), o.xMax());
    const float y1 = std::min(yMax(), o.yMax());
    if (x1 < x0 || y1 < y0) return Rect(x0, y0, 0.0f, 0.0f);
    return MinMax(x0, y0, x1, y1);
}

}  // namespace engine::ui
