/*
 * Steps a SkeletonPlayer with the frame's time and reports the world box of a flat rectangle
 * centred on the transform.
 */
#include "engine/render/SkeletonAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonAnimation::Awake() {
    player_.SetOwnerName(name());
}

void SkeletonAnimation::Update() {
    player_.Update(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

Bounds SkeletonAnimation::bounds() const {
    const Transform* t = transform();
    Vector2 half = size_ * 0.5f;
    // Starts as a point at one corner and grows over the other three. All four are needed once the
    // transform rotates: a unit square turned 45 degrees about z gives a box about 1.41 wide.
    Bounds b(t->TransformPoint(Vector3(-half.x, -half.y, 0)), Vector3::zero());
    b.Encapsulate(t->TransformPoint(Vector3(half.x, half.y, 0)));
    b.Encapsulate(t->TransformPoint(Vector3(half.x, -half.y, 0)));
    b.Encapsulate(t->TransformPoint(Vector3(-half.x, half.y, 0)));
    return b;
}

}  // namespace engine
