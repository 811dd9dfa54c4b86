#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class BoxCollider2D;

// One hit of a 2D cast: the collider (its object and components through
// it), where the cast first touched it and how far along the cast that was.
struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector2 point;          // first contact of the cast's centre line (the origin when it starts inside)
    float distance = 0.0f;  // from the origin along the direction
    float fraction = 0.0f;  // distance over the cast's length (0 for a zero-length cast)
};

}  // namespace engine
