#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic in the drawing list, with what a renderer and the raycaster
// need: its sorting unit, the alpha after canvas groups, the clip from rect
// masks above it and whether canvas groups let pointer raycasts reach it.
struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* unit = nullptr;      // the sorting unit (root or overriding canvas)
    float alpha = 1.0f;          // product of the canvas groups' alphas above it
    bool clipped = false;        // a RectMask2D above it limits it to clipRect
    Rect clipRect;               // world space
    bool blocksRaycasts = true;  // every canvas group above allows raycasts
    bool interactable = true;    // every canvas group above is interactable
    bool raycastable = false;    // screen-space unit with a raycaster above the graphic
};

}  // namespace engine::ui
