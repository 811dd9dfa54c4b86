/*
 * Computes the collider's world box afresh from its transform on each call and keeps the Physics2D
 * list in step with enabling and disabling.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

Bounds BoxCollider2D::bounds() const {
    Transform* t = transform();
    Vector3 p = t->position();
    Vector3 s = t->lossyScale();
    // The offset keeps the sign of the scale, so scale -1 mirrors offset 1 to -1 while the size
    // stays positive.
    Vector3 centre{p.x + offset_.x * s.x, p.y + offset_.y * s.y, p.z};
    return Bounds(centre, Vector3(WorldSize(s)));
}

Vector2 BoxCollider2D::worldSize() const {
    return WorldSize(transform()->lossyScale());
}

Vector2 BoxCollider2D::WorldSize(Vector3 scale) const {
    return {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)};
}

void BoxCollider2D::OnEnable() {
    Physics2D::Add(this);
}

void BoxCollider2D::OnDisable() {
    Physics2D::Remove(this);
}

}  // namespace engine
