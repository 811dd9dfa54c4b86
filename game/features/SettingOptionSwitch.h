#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/features/SettingOption.h"

namespace engine::ui {
class Builder;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

// One choice of a choice group (idle minutes, graphics level): the value it
// stands for, its text, and its toggle in the group.
class SettingOptionSwitch : public SettingOption {
  public:
    engine::Ref<engine::ui::Text> onLb, offLb;
    std::string LocalizeKey;
    float Value = 0.0f;
    bool selected = false;
    engine::Ref<engine::ui::Toggle> toggle;

    static SettingOptionSwitch* Build(engine::ui::Builder& b, const char* name, SETTING option, float value,
                                      const char* key, engine::ui::ToggleGroup* group, float x, float y);

    void Init(bool on);
    void SetContent();
    void SetValue();
    // The player's choice.
    void OnSelect(bool isOn);

  protected:
    void OnLanguage() override { SetContent(); }
};
