#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// Nine places in a rectangle: text alignment, and anchor/pivot presets for
// the builder (ui::Top anchors to the top edge's middle, and so on).
enum Align : unsigned char {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// The normalised point of a rectangle for an Align (0,0 lower-left, 1,1 upper-right).
Vector2 AlignPoint(Align a);

}  // namespace engine::ui
