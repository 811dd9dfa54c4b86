/*
 * Declares a slider setting that is made by Build, loaded by Init and saved through OnValueChange.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "game/features/SettingOption.h"

namespace engine::ui {
class Builder;
class Slider;
class Text;
}  // namespace engine::ui

// A volume: the slider and its ON/OFF status.
class SettingOptionSlider : public SettingOption {
  public:
    engine::Ref<engine::ui::Slider> MySlider;
    engine::Ref<engine::ui::Text> Status;

    static SettingOptionSlider* Build(engine::ui::Builder& b, const char* name, SETTING option, float x,
                                      float y);

    void Init(float value);
    void SetValue();
    void OnValueChange(float value);

  protected:
    // The status is localized text set by hand, so it is written again in the new language; the
    // value is left alone.
    void OnLanguage() override { SetValue(); }
};
