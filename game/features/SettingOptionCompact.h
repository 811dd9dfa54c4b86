#pragma once

#include "engine/objects/Ref.h"
#include "game/features/SettingOption.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui

// An on/off setting with one look for each state.
class SettingOptionCompact : public SettingOption {
  public:
    engine::Ref<engine::GameObject> onObj, offObj;
    engine::Ref<engine::ui::Button> button;
    bool isOn = false;

    static SettingOptionCompact* Build(engine::ui::Builder& b, const char* name, SETTING option, float x,
                                       float y);

    void Init(bool on);
    void SetValue();
    // The player's tap.
    void OnSelect();
};
