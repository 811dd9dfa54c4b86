#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// How a path tween moves: shape, closure, orientation and space. The path
// starts at the position the target has when the tween starts and runs
// through the waypoints at constant speed along its length.
struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::TopDown2D;
    // Samples per segment when measuring a curved path.
    int resolution = 10;
    // Returns to the start point at the end.
    bool closed = false;
    // Move the local position instead of the world position.
    bool local = false;
    // Look-ahead orientation: < 0 off; otherwise the target turns to face the
    // point this far ahead along the path (as a fraction of its length).
    float lookAhead = -1.0f;
    // The target's local axis that faces along the path (+y: the 2D "up").
    Vector3 forwardAxis = Vector3::up();
};

}  // namespace engine
