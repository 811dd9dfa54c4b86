/*
 * Keeps a slider, its status text and the stored setting in step. Init shows a saved value without
 * storing it again; moving the slider runs OnValueChange, which updates the text, saves and then
 * announces.
 */
#include "game/features/SettingOptionSlider.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/features/SocialLayout.h"
#include "game/ui/Localization.h"

SettingOptionSlider* SettingOptionSlider::Build(engine::ui::Builder& b, const char* name, SETTING option,
                                                float x, float y) {
    SettingOptionSlider* w = nullptr;
    b.Node(name).Size(560, 70).Pos(x, y).AddTo<SettingOptionSlider>(&w).Children([&] {
        b.Slider("Slider", &w->MySlider).Size(380, 40).Pos(-80, 0);
        SocialLayout::Label(b, "Status", &w->Status, 160, 60, 200, 0, 28);
    });
    w->Option = option;
    if (w->MySlider) w->MySlider->onValueChanged.AddListener(w, &SettingOptionSlider::OnValueChange);
    return w;
}

void SettingOptionSlider::Init(float value) {
    // Set without notifying, as OnValueChange would save the value just loaded.
    if (MySlider) MySlider->SetValueWithoutNotify(value);
    SetValue();
}

void SettingOptionSlider::SetValue() {
    // Anything above zero counts as on, so 0.01 reads ON; a missing slider reads OFF.
    const bool on = MySlider && MySlider->value() > 0.0f;
    if (Status)
        Status->SetText(on ? "<color=#FED153>" + Localization::Get(KEY_LOCALIZATION::ON) + "</color>"
                           : "<color=#989898>" + Localization::Get(KEY_LOCALIZATION::OFF) + "</color>");
}

void SettingOptionSlider::OnValueChange(float value) {
    SetValue();
    // Each reported change is saved, not just the last one of a drag.
    Store(value);
    Select();
}
