#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer's state as the event system hands it to handlers. Positions
// are screen pixels (origin lower-left, y up).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;           // since the previous event of this pointer
    Vector2 pressPosition;   // where the press began
    double pressTime = 0.0;  // unscaled time of the press
    // The object under the pointer now (top-most raycast hit), nullptr when none.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that received the press (its down handler), nullptr when none.
    Ref<GameObject> pointerPress;
    // The object that receives drag events, nullptr when none.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    bool holdSent = false;
    int clickCount = 0;
    // Set by a handler to stop the event at it (already the default: events
    // go to the nearest handler only).
    bool used = false;
};

}  // namespace engine::ui
