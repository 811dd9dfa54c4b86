#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A viewport showing part of a larger content rectangle, moved by dragging
// (clamped to the content's edges; no inertia) or by the normalised
// positions. Vertical position 1 is the top of the content, 0 the bottom;
// horizontal 0 is the left edge. Content that fits the viewport cannot
// scroll: its position reads 1 (vertical) / 0 (horizontal) and setting it
// does nothing. The viewport is its own rectangle unless one is set.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    ScrollRect() = default;

    // Raised with the normalised position whenever the content moved.
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }

    float verticalNormalizedPosition() const;
    // Clamped to 0..1.
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }

    // The content's bounds and the viewport's, in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;
    // How far the content's top edge lies above the viewport's top (>= 0 when scrolled down).
    float scrollOffsetY() const;
    // Moves the content so its top lies offset above the viewport's top (clamped).
    void SetScrollOffsetY(float offset);
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    void MoveContent(Vector2 localDelta);
    void Notify();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool dragging_ = false;
};

}  // namespace engine::ui
