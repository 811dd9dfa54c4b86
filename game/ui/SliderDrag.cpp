/*
 * Turns the two pointer callbacks into argument-free events; the pointer data is dropped.
 */
#include "game/ui/SliderDrag.h"

void SliderDrag::OnPointerDown(engine::ui::PointerEventData& e) {
    (void)e;
    onPointerDownEvent.Invoke();
}

void SliderDrag::OnPointerUp(engine::ui::PointerEventData& e) {
    (void)e;
    onDragEvent.Invoke();
}
