#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A value between minValue and maxValue set by pressing or dragging along
// the slider's rectangle. fillRect is stretched from the start to the
// value; handleRect is anchored at the value.
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    UIEvent<float> onValueChanged;
    // Raised when a drag of the slider begins / ends (a press without a drag raises neither).
    UIEvent<> onDragStart;
    UIEvent<> onDragEnd;

    float value() const { return value_; }
    // Clamped to the range (rounded with wholeNumbers); raises
    // onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 position of the value in the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // max below min is refused with a warning.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* r);
    bool isDragging() const { return dragging_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPos);

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    bool dragging_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace engine::ui
