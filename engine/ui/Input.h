#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/KeyCode.h"

namespace engine::ui {

// Keyboard, touch and mouse state of the current frame, fed by injected
// events: a backend injects what the platform reports, tests and scripted
// runs inject their own. Injected events are queued and applied at the start
// of the next frame (the Input phase, by the EventSystem, which is created
// on first injection when none exists). A release that follows a press of
// the same key or pointer in one batch is held back to the following frame,
// so every press is seen as held for at least one frame.
// Screen coordinates: pixels, origin lower-left, y up. Pointer 0 is the
// mouse or the first touch. Main thread.
class Input {
  public:
    enum class PointerPhase { Down, Move, Up };
    struct PointerEvent {
        int pointerId = 0;
        PointerPhase phase = PointerPhase::Down;
        Vector2 position;
    };

    // Held this frame / went down this frame / went up this frame.
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    // The back key (Escape) went down this frame.
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Any key or pointer held (or pressed) this frame.
    static bool anyKey();
    // Any key or pointer went down this frame.
    static bool anyKeyDown();

    // Primary-pointer shorthands (button 0 only; other buttons read false).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Last known position of pointer 0.
    static Vector2 mousePosition();
    // Pointers held down now.
    static int touchCount();
    // Position of a pointer (last known); false when it was never seen.
    static bool GetPointerPosition(int pointerId, Vector2* out);

    // Text typed this frame (UTF-8), for the selected input field.
    static const std::string& inputString();

    // Queues events for the next frame.
    static void InjectKeyDown(KeyCode k);
    static void InjectKeyUp(KeyCode k);
    // Down now, up one frame later.
    static void InjectKeyPress(KeyCode k);
    static void InjectPointerDown(Vector2 screenPos, int pointerId = 0);
    static void InjectPointerMove(Vector2 screenPos, int pointerId = 0);
    static void InjectPointerUp(Vector2 screenPos, int pointerId = 0);
    // Down now, up (at the same place) one frame later.
    static void InjectTap(Vector2 screenPos, int pointerId = 0);
    // Typed text (UTF-8; invalid bytes are dropped with a warning).
    static void InjectText(std::string_view utf8);

    // Pointer events applied this frame, in order (the event system consumes them).
    static const std::vector<PointerEvent>& pointerEventsThisFrame();

    // Applies the queued events as this frame's state (frame loop only).
    static void BeginFrame();
    // Forgets all state and queued events.
    static void Reset();
};

}  // namespace engine::ui
