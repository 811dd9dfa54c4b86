#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A bar that eases to each new value; a lower value plays as a wrap-around
// (fill up, start again, fill to the value: a level-up) unless reverse asks
// for a plain decrease. Sliced bars show progress by the width of FG,
// filled ones by its fill amount; the thumb follows a filled bar's end.
class UIProgressBar : public engine::Behaviour {
  public:
    static constexpr float kDuration = 0.3f;

    engine::Ref<engine::ui::Text> ProgressLb;
    engine::Ref<engine::ui::Image> FG;
    engine::Ref<engine::ui::Image> BG;
    engine::Ref<engine::ui::Image> Thumb;
    float value = 0.0f;  // the last value set, 0..1
    bool Sliced = false;

    void SetValue(float v, bool reverse = false);

  protected:
    void LateUpdate() override;

  private:
    engine::Routine WrapFill(float oldValue, float newValue);
    engine::Routine WrapWidth(float fullWidth, float oldWidth, float newWidth);
};
