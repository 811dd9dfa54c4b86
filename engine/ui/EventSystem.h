#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

// Turns pointer input into UI notices: down, up, click, hold, begin drag,
// drag and end drag, each sent to the nearest handler from the top-most
// raycast hit upward (PointerHandlers.h). One per application: the newest
// enabled one is current(); Ensure() makes a kept one when none exists.
//
// Each frame it applies queued input (Input::BeginFrame, in the Input phase)
// and, in its Update (which runs before other behaviours), processes this
// frame's pointer events and the hold timers.
//
// Click: press and release on the same handler; when the drag goes to
// another handler (a scroll view under a button) the press target gets its
// up at once and no click. Hold: the pointer stays down for holdTime
// (unscaled) without beginning a drag.
//
// Raycast: over screen-space canvases only, by sorting unit from front to
// back, and inside a unit from the last-drawn graphic back; a graphic counts
// when it is drawn, its raycastTarget is set, a GraphicRaycaster is at or
// above it, every canvas group above blocks raycasts, the point is inside
// its rectangle and inside every RectMask2D above it.
class EventSystem : public Behaviour {
  public:
    EventSystem();

    // The active event system, nullptr when none.
    static EventSystem* current();
    // current(), creating a kept object "EventSystem" when none exists and an
    // Application runs; nullptr without an Application.
    static EventSystem* Ensure();

    // Pixels a pressed pointer must move before a drag begins (default 10).
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px; }
    // Seconds a press must last for a hold (default 0.5).
    float holdTime() const { return holdTime_; }
    void SetHoldTime(float s) { holdTime_ = s; }

    // Every UI element under a screen point, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The top-most element under a screen point, nullptr when none.
    static GameObject* RaycastTop(Vector2 screenPoint);
    // The same for many points at once (the draw list gathered once): one entry per point.
    static std::vector<GameObject*> RaycastTops(const std::vector<Vector2>& screenPoints);

    // Processes one pointer event now (the frame loop does this with injected input).
    void ProcessPointerDown(int pointerId, Vector2 screenPos);
    void ProcessPointerMove(int pointerId, Vector2 screenPos);
    void ProcessPointerUp(int pointerId, Vector2 screenPos);
    // Sends holds whose time has come (done every Update).
    void ProcessHolds();

    // The pointer's state while it is down; nullptr otherwise.
    const PointerEventData* pointer(int pointerId) const;
    bool IsPointerDown(int pointerId = 0) const { return pointer(pointerId) != nullptr; }
    // True when a pointer is down over a UI element (the press hit something).
    bool IsPointerOverUI(int pointerId = 0) const;

    // The selected object (the focused input field); nullptr when none.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // What a scripted tap did.
    struct TapResult {
        bool clicked = false;                // a click handler on the target (or below it) got the click
        GameObject* hit = nullptr;           // top-most object under the tap point
        GameObject* clickHandler = nullptr;  // object that received the click, nullptr when none
        std::string error;                   // why nothing was tapped (unknown path, inactive, ...)
    };
    // Taps the centre of the object at a path of names from a root
    // ("Canvas/PopupWarning/Buttons/Ok") with a press and release now, as a
    // finger would: whatever lies on top there gets the events. Logs a
    // warning when the object is missing or inactive, or the tap did not
    // reach it.
    static TapResult Tap(std::string_view path);
    static TapResult Tap(GameObject* target);
    // Press and release at a screen point now.
    static TapResult TapAt(Vector2 screenPoint, int pointerId = 0);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> downHandler;   // object that got OnPointerDown
        Ref<GameObject> clickHandler;  // object that would get OnPointerClick
        Ref<GameObject> holdHandler;
    };
    void EndDrag(PointerState& p);
    static TapResult TapAtInternal(Vector2 screenPoint, int pointerId, GameObject* target);

    float dragThreshold_ = 10.0f;
    float holdTime_ = 0.5f;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    int inputHook_ = 0;
    Ref<GameObject> lastClickHandler_;
};

}  // namespace engine::ui
