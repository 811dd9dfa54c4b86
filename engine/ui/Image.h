#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A sprite (by name) or a plain coloured rectangle. Without art a renderer
// draws a box with the sprite's name. Fill amount is used by the Filled type
// (progress bars, radial timers).
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;

    const std::string& sprite() const { return sprite_; }
    // The sprite's name and, when the atlas knows it, its native pixel size
    // (zero when unknown). An empty name clears the sprite.
    void SetSprite(std::string name, Vector2 nativeSize = {});
    Vector2 spriteSize() const { return spriteSize_; }

    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // Where filling starts: 0 left/bottom (Horizontal/Vertical) or bottom (radial), counting clockwise.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);

    // Sets the rect's size to the sprite's native size; nothing when the size
    // is unknown (no art), so layouts keep their authored size.
    void SetNativeSize();

  private:
    std::string sprite_;
    Vector2 spriteSize_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
