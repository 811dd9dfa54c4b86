/*
 * Scrolls a content rectangle behind a viewport. Every reading is derived on the spot from the two
 * rectangles in the viewport's local space, so no scroll position is stored that could go stale.
 * The setters and OnDrag work out a clamped move in that space and pass it to MoveContent, which
 * shifts the content and raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(transform());
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* v = viewport();
    const RectTransform* c = content();
    if (!v || !c) return {};
    // The content may be scaled or rotated against the viewport, so all its corners are converted
    // and the box around them is taken.
    const auto corners = c->GetWorldCorners();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 p = v->InverseTransformPoint(corners[i]);
        // The first corner seeds the box; starting from 0 would wrongly pull the origin into it.
        if (i == 0) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

float ScrollRect::verticalNormalizedPosition() const {
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    if (cb.height <= vb.height) return 1.0f;
    // With a view 100 high and content 300 high, the top position puts the content's bottom 200
    // below the view's, and 200 / 200 gives 1.
    return std::clamp((vb.yMin() - cb.yMin()) / (cb.height - vb.height), 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    // clamp would let NaN through and the content would end up at a NaN position.
    if (std::isnan(v)) return;
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    if (cb.height <= vb.height || !content()) return;
    v = std::clamp(v, 0.0f, 1.0f);
    // The inverse of the getter: for v = 0.25 with heights 300 and 100 the content's bottom
    // belongs 50 below the view's.
    const float wantMin = vb.yMin() - v * (cb.height - vb.height);
    MoveContent({0.0f, wantMin - cb.yMin()});
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    if (cb.width <= vb.width) return 0.0f;
    return std::clamp((vb.xMin() - cb.xMin()) / (cb.width - vb.width), 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    if (std::isnan(v)) return;
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    if (cb.width <= vb.width || !content()) return;
    v = std::clamp(v, 0.0f, 1.0f);
    const float wantMin = vb.xMin() - v * (cb.width - vb.width);
    MoveContent({wantMin - cb.xMin(), 0.0f});
}

float ScrollRect::scrollOffsetY() const {
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    return cb.yMax() - vb.yMax();
}

void ScrollRect::SetScrollOffsetY(float offset) {
    if (!content() || std::isnan(offset)) return;
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    // For content that fits, the limit is 0, so any offset lines its top up with the viewport's
    // top.
    const float maxOffset = std::max(0.0f, cb.height - vb.height);
    offset = std::clamp(offset, 0.0f, maxOffset);
    const float current = cb.yMax() - vb.yMax();
    if (offset != current) MoveContent({0.0f, offset - current});
}

void ScrollRect::MoveContent(Vector2 localDelta) {
    RectTransform* c = content();
    const RectTransform* v = viewport();
    // A zero move returns here, so listeners are not called when nothing moved.
    if (!c || !v || (localDelta.x == 0.0f && localDelta.y == 0.0f)) return;
    const Vector3 a = v->TransformPoint({0.0f, 0.0f, 0.0f});
    const Vector3 b = v->TransformPoint({localDelta.x, localDelta.y, 0.0f});
    // The difference of two transformed points carries the viewport's scale and rotation into
    // world space while its own position cancels out.
    c->SetPosition(c->position() + (b - a));
    Notify();
}

void ScrollRect::Notify() {
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const RectTransform* v = viewport();
    if (!dragging_ || !v || !isActiveAndEnabled()) return;
    const Vector3 now = v->InverseTransformPoint({e.position.x, e.position.y, 0.0f});
    // The previous pointer position is rebuilt from delta, and both points are converted so that
    // the drag is measured in the viewport's units.
    const Vector3 before =
        v->InverseTransformPoint({e.position.x - e.delta.x, e.position.y - e.delta.y, 0.0f});
    const Vector2 d{now.x - before.x, now.y - before.y};
    const Rect cb = contentBounds();
    const Rect vb = viewBounds();
    Vector2 move;
    if (vertical_ && cb.height > vb.height) {
        // Dragging up moves the content up, within its edges.
        const float offset = cb.yMax() - vb.yMax();
        // Only the part of the drag that fits is used: at offset 190 of at most 200, a drag of 30
        // moves the content by 10.
        move.y = std::clamp(offset + d.y, 0.0f, cb.height - vb.height) - offset;
    }
    if (horizontal_ && cb.width > vb.width) {
        const float offset = vb.xMin() - cb.xMin();
        // This offset grows as the content moves left, hence the opposite signs: at offset 50 a
        // drag of 20 to the right leaves 30 and moves the content by +20.
        move.x = offset - std::clamp(offset - d.x, 0.0f, cb.width - vb.width);
    }
    MoveContent(move);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace engine::ui
