/*
 * Draws an on/off setting as two faces of one button, with isOn choosing the visible one. Init
 * brings it to the saved state without storing anything, while a tap flips it, stores it and then
 * announces it.
 */
#include "game/features/SettingOptionCompact.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/features/SocialLayout.h"

SettingOptionCompact* SettingOptionCompact::Build(engine::ui::Builder& b, const char* name, SETTING option,
                                                  float x, float y) {
    SettingOptionCompact* w = nullptr;
    // AddTo comes before Children because the child code binds its objects through w.
    b.Button(name).Size(200, 70).Pos(x, y).Color(0x00000000).AddTo<SettingOptionCompact>(&w).Children([&] {
        b.Image("On")
            .Bind(&w->onObj)
            .Stretch()
            .Color(0x3A8F4BFF)
            .RaycastTarget(false)
            .Active(false)
            .Children([&] { SocialLayout::Caption(b, "Label", 200, 70, 0, 0, 30, KEY_LOCALIZATION::ON); });
        b.Image("Off").Bind(&w->offObj).Stretch().Color(0x5A5F6AFF).RaycastTarget(false).Children([&] {
            SocialLayout::Caption(b, "Label", 200, 70, 0, 0, 30, KEY_LOCALIZATION::OFF);
        });
    });
    w->Option = option;
    w->button = w->gameObject()->GetComponent<engine::ui::Button>();
    if (w->button) w->button->onClick.AddListener(w, &SettingOptionCompact::OnSelect);
    return w;
}

void SettingOptionCompact::Init(bool on) {
    // SetValue flips rather than assigns, so it may run only when the state differs.
    if (isOn != on) SetValue();
    // Needed when the state already matched and SetValue was skipped, so the faces agree with isOn
    // in either case.
    if (onObj) onObj->SetActive(isOn);
    if (offObj) offObj->SetActive(!isOn);
}

void SettingOptionCompact::SetValue() {
    isOn = !isOn;
    if (onObj) onObj->SetActive(isOn);
    if (offObj) offObj->SetActive(!isOn);
}

void SettingOptionCompact::OnSelect() {
    SetValue();
    // Runs after the flip, so the new state is what gets saved, as 1 or 0.
    Store(isOn ? 1.0f : 0.0f);
    Select();
}
