#pragma once

#include "engine/objects/Behaviour.h"

namespace engine::ui {

// Clips the graphics below it to its rectangle, for drawing and for pointer
// raycasts (a row scrolled out of a list's viewport cannot be tapped).
class RectMask2D : public Behaviour {
  public:
    RectMask2D() = default;
};

}  // namespace engine::ui
