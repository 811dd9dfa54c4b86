#pragma once

#include "engine/objects/Ref.h"
#include "game/features/SettingOption.h"

namespace engine::ui {
class Builder;
class Dropdown;
}  // namespace engine::ui

// A drop-down setting; for the language, one option per game language.
class SettingOptionDropdown : public SettingOption {
  public:
    engine::Ref<engine::ui::Dropdown> Dropdown;
    bool isLanguage = false;

    static SettingOptionDropdown* Build(engine::ui::Builder& b, const char* name, SETTING option, float x,
                                        float y);

    void Init();
    // The player's choice of option index.
    void Select(int index);
    using SettingOption::Select;
};
