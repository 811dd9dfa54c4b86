/*
 * Makes one choice of a group, where a toggle stands for a fixed Value. Init writes the text and
 * sets the initial selection without saving; when the player switches the toggle on, OnSelect
 * stores Value and announces it. The selected flag mirrors the toggle and keeps a choice from
 * being stored twice.
 */
#include "game/features/SettingOptionSwitch.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/StringExtensions.h"
#include "game/features/SocialLayout.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"

SettingOptionSwitch* SettingOptionSwitch::Build(engine::ui::Builder& b, const char* name, SETTING option,
                                                float value, const char* key, engine::ui::ToggleGroup* group,
                                                float x, float y) {
    SettingOptionSwitch* w = nullptr;
    b.Toggle(name).Size(160, 70).Pos(x, y).Color(0x2A3550FF).AddTo<SettingOptionSwitch>(&w).Children([&] {
        SocialLayout::Label(b, "On", &w->onLb, 160, 70, 0, 0, 26);
    });
    w->Option = option;
    w->Value = value;
    w->LocalizeKey = key;
    w->toggle = w->gameObject()->GetComponent<engine::ui::Toggle>();
    if (w->toggle) {
        if (group) w->toggle->SetGroup(group);
        w->toggle->onValueChanged.AddListener(w, &SettingOptionSwitch::OnSelect);
    }
    return w;
}

void SettingOptionSwitch::Init(bool on) {
    SetContent();
    // SetValue flips the flag, so it is called only on a difference, and it does not notify, so
    // loading saves nothing.
    if (selected != on) SetValue();
}

void SettingOptionSwitch::SetContent() {
    // A Value of 0 shows the OFF text; any other is put into the localized pattern named by
    // LocalizeKey.
    const std::string text =
        Value != 0.0f ? StringExtensions::FillFormat(Localization::Get(std::string_view(LocalizeKey)),
                                                     {fmt::format("{}", Value)})
                      : Localization::Get(KEY_LOCALIZATION::OFF);
    for (engine::ui::Text* label : {onLb.get(), offLb.get()})
        if (label) label->SetText(text);
}

void SettingOptionSwitch::SetValue() {
    selected = !selected;
    if (toggle) toggle->SetIsOnWithoutNotify(selected);
}

void SettingOptionSwitch::OnSelect(bool isOn) {
    // Switching off only clears the flag: the choice switched on stores its own Value, and storing
    // here could overwrite it.
    if (!isOn) {
        selected = false;
        return;
    }
    if (selected) return;
    // selected is known to be false here, so the flip makes it true.
    SetValue();
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    Store(Value);
    Select();
}
