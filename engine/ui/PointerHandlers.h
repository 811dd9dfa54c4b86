#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Pointer notices a component receives by implementing the interface. The
// event system sends each one to the nearest object, from the hit object up
// through its parents, that has a component implementing it (all such
// components on that object get it). These interfaces only name callbacks,
// so they live together.

// The pointer went down on the element.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

// The pointer that went down on the element was released (anywhere).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Press and release on the same element, the drag not taken by another.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

// The pointer stayed down on the element for the hold time without dragging
// (once per press). Set e.eligibleForClick = false to keep the release from
// also clicking (a long press that means something else).
class IPointerHoldHandler {
  public:
    virtual ~IPointerHoldHandler() = default;
    virtual void OnPointerHold(PointerEventData& e) = 0;
};

// A pressed pointer moved beyond the drag threshold.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

// Each move while dragging.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

// The dragging pointer was released.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine::ui
