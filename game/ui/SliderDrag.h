#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

// A slider's press and release: the press raises onPointerDownEvent, the
// release (the end of the drag) raises onDragEvent.
class SliderDrag : public engine::Behaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
  public:
    engine::ui::UIEvent<> onDragEvent;
    engine::ui::UIEvent<> onPointerDownEvent;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
};
