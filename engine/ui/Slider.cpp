/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a 0..1 position, then a value, and every value change ends in Set, which limits
 * it, updates the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine::ui {

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // NaN would pass through clamp and never compare equal to value_, so it becomes the minimum.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) {
        // The same value can still need a new position: 5 moves from 0.5 to 0.25 when the range
        // grows from 0..10 to 0..20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range, which SetRange allows, has no position to compute and reads as 0.
    return max_ == min_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(min_, max_, t));
}

void Slider::SetRange(float min, float max) {
    // Comparisons with NaN are false, so max < min alone would let it in.
    if (max < min || std::isnan(min) || std::isnan(max)) {
        Logf(LogLevel::Warning, "Slider '{}': range {}..{} refused", name(), min, max);
        return;
    }
    min_ = min;
    max_ = max;
    // Applies the new limits to the current value, so listeners hear of it if it had to change.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    if (RectTransform* f = fill_.get()) {
        Vector2 mn{0.0f, 0.0f}, mx{1.0f, 1.0f};
        // lo and hi refer to the slider's own axis, and the other axis keeps its full 0..1 span.
        // At t = 0.25 the fill covers 0..0.25, or 0.75..1 when reversed.
        float& lo = horizontal ? mn.x : mn.y;
        float& hi = horizontal ? mx.x : mx.y;
        if (reversed)
            lo = 1.0f - t;
        else
            hi = t;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handle_.get()) {
        // Both anchors share this position along the axis, so the handle sits at a point there and
        // spans the other axis.
        const float at = reversed ? 1.0f - t : t;
        if (horizontal)
            h->SetAnchors({at, 0.0f}, {at, 1.0f});
        else
            h->SetAnchors({0.0f, at}, {1.0f, at});
    }
}

void Slider::SetFromPointer(Vector2 screenPos) {
    const RectTransform* r = RectTransform::Of(transform());
    if (!r) return;
    const Vector3 local = r->InverseTransformPoint({screenPos.x, screenPos.y, 0.0f});
    const Rect rect = r->rect();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float t = horizontal ? (rect.width > 0 ? (local.x - rect.x) / rect.width : 0.0f)
                         : (rect.height > 0 ? (local.y - rect.y) / rect.height : 0.0f);
    t = Mathf::Clamp01(t);
    // Pointer positions are measured from the left or bottom edge; a press 0.2 across a
    // RightToLeft slider means 0.8.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnBeginDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    // Set before the value changes, so onValueChanged listeners already see isDragging() as true;
    // onDragStart follows after that.
    dragging_ = true;
    SetFromPointer(e.position);
    onDragStart.Invoke();
}

void Slider::OnDrag(PointerEventData& e) {
    if (dragging_ && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEndDrag(PointerEventData&) {
    // Interactability is not asked here, so a drag that began gets its onDragEnd even if the
    // slider was disabled on the way.
    if (!dragging_) return;
    dragging_ = false;
    onDragEnd.Invoke();
}

}  // namespace engine::ui
