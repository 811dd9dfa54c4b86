/*
 * Box arithmetic on corners: each operation derives min and max from centre and size, and growing
 * a box rebuilds it through MinMax.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace engine {

Bounds Bounds::MinMax(Vector3 a, Vector3 b) {
    // Sorting per axis lets the corners come in any order: x values 3 and 1 give lo 1, hi 3, so
    // centre 2 and size 2.
    Vector3 lo(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    Vector3 hi(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Boxes overlap only if their ranges meet on all three axes; touching counts.
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    *this = MinMax(Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)),
                   Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)));
}

}  // namespace engine
