#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/Bounds.h"

namespace engine {

// An upright 2D box on an object: size and offset in the object's local units.
// The world box follows the object's position and lossy scale; rotation is
// not applied (battle hit boxes stay axis-aligned). Disabled boxes still
// answer bounds(); callers test enabled() themselves. While enabled on an
// active object the box is seen by the Physics2D casts.
class BoxCollider2D : public Behaviour {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }

    // World-space box: centre = position + offset scaled, size = size scaled
    // (absolute scale), z of the object's position and size 0 in z.
    Bounds bounds() const;
    // bounds().size in x and y, without the walk up the parents for the centre.
    Vector2 worldSize() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector2 WorldSize(Vector3 scale) const;

    Vector2 size_ = Vector2::one();
    Vector2 offset_;
};

}  // namespace engine
