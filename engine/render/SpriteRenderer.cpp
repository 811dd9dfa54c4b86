/*
 * Works out a sprite's size in world units, and from it the world box its transform gives.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/objects/GameObject.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (size_.x != 0.0f || size_.y != 0.0f) return size_;
    Vector2 native = SpriteAtlas::NativeSize(sprite_);
    // Art of 200 by 50 pixels gives 2 by 0.5 units.
    if (native.x > 0 && native.y > 0) return native / SpriteAtlas::kPixelsPerUnit;
    return Vector2::one();
}

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    Vector2 half = size() * 0.5f;
    Bounds b(t->TransformPoint(Vector3(-half.x, -half.y, 0)), Vector3::zero());
    // Rotation can make any corner the outermost, so all four go in.
    b.Encapsulate(t->TransformPoint(Vector3(half.x, -half.y, 0)));
    b.Encapsulate(t->TransformPoint(Vector3(half.x, half.y, 0)));
    b.Encapsulate(t->TransformPoint(Vector3(-half.x, half.y, 0)));
    return b;
}

}  // namespace engine
