#pragma once

#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

// One UI element under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* unit = nullptr;  // the sorting unit it draws in
    int depth = 0;           // 0 for the top-most hit, growing downward
};

}  // namespace engine::ui
