/*
 * Changes one part of a transform by reading the whole vector, replacing one component and writing
 * it all back. The Add forms read the present value and go through the matching setter. A null
 * transform turns each call into a no-op.
 */
#include "game/bullets/pipeline/SalvixTransformExtention.h"

#include "engine/objects/Transform.h"

using engine::Quaternion;
using engine::Vector3;

void SalvixTransformExtention::ResetRotation(engine::Transform* t, bool worldSpace) {
    if (!t) return;
    if (worldSpace)
        t->SetRotation(Quaternion::identity());
    else
        t->SetLocalRotation(Quaternion::identity());
}

// The local form puts the transform on its parent's origin, which may be anywhere in the world.
void SalvixTransformExtention::ResetPosition(engine::Transform* t, bool worldSpace) {
    if (!t) return;
    if (worldSpace)
        t->SetPosition(Vector3::zero());
    else
        t->SetLocalPosition(Vector3::zero());
}

void SalvixTransformExtention::SetPosition(engine::Transform* t, float x, float y, float z) {
    if (t) t->SetPosition({x, y, z});
}

void SalvixTransformExtention::SetPositionX(engine::Transform* t, float x) {
    // Needed here although SetPosition checks too, because the position is read first.
    if (!t) return;
    Vector3 p = t->position();
    SetPosition(t, x, p.y, p.z);
}

void SalvixTransformExtention::SetPositionY(engine::Transform* t, float y) {
    if (!t) return;
    Vector3 p = t->position();
    SetPosition(t, p.x, y, p.z);
}

// A y of 2 with dy -0.5 becomes 1.5; x and z are written back as read.
void SalvixTransformExtention::AddPositionY(engine::Transform* t, float dy) {
    if (t) SetPositionY(t, t->position().y + dy);
}

// The x and y angles kept are those the transform reports for its present rotation, not values
// remembered from an earlier call.
void SalvixTransformExtention::SetEulerAnglesZ(engine::Transform* t, float z) {
    if (!t) return;
    Vector3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, e.y, z});
}

void SalvixTransformExtention::AddEulerAnglesZ(engine::Transform* t, float dz) {
    if (t) SetEulerAnglesZ(t, t->eulerAngles().z + dz);
}

void SalvixTransformExtention::SetLocalEulerAngles(engine::Transform* t, float x, float y, float z) {
    if (t) t->SetLocalEulerAngles({x, y, z});
}

// The angle is relative to the parent: under a parent turned 90 degrees about z, a child with no
// other tilt and a local z of 0 still faces 90 in the world.
void SalvixTransformExtention::SetLocalEulerAnglesZ(engine::Transform* t, float z) {
    if (!t) return;
    Vector3 e = t->localEulerAngles();
    SetLocalEulerAngles(t, e.x, e.y, z);
}

void SalvixTransformExtention::SetLocalScale(engine::Transform* t, float x, float y, float z) {
    if (t) t->SetLocalScale({x, y, z});
}

// A scale of (2, 3, 1) with x = 5 becomes (5, 3, 1).
void SalvixTransformExtention::SetLocalScaleX(engine::Transform* t, float x) {
    if (!t) return;
    Vector3 s = t->localScale();
    SetLocalScale(t, x, s.y, s.z);
}
