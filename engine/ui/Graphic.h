#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws (Image, Text). Backend-neutral: it holds
// what to draw; a renderer walks Canvas::CollectDrawList. version() grows on
// every change a renderer would care about (SetAllDirty bumps it too).
class Graphic : public Behaviour {
  public:
    const Color& color() const { return color_; }
    void SetColor(Color c);
    // Sets only the alpha of color.
    void SetAlpha(float a);

    // Whether pointer raycasts can hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    // The nearest enabled canvas at or above the object; nullptr when none.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Drawn this frame: enabled, active, under an enabled canvas.
    bool IsDrawn() const;

    // Asks the renderer to rebuild this graphic.
    void SetAllDirty() { ++version_; }
    std::uint64_t version() const { return version_; }

  protected:
    Graphic() = default;
    void Touch() { ++version_; }

  private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::uint64_t version_ = 1;
};

}  // namespace engine::ui
