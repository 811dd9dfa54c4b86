#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class TweenPlus {
  public:
    TweenPlus() = delete;
    // Turns the transform clockwise (toward negative z) at speed degrees per
    // second without end, each turn continuing where the last ended.
    static engine::Tween Spin(engine::Transform* transform, float speed);
};
