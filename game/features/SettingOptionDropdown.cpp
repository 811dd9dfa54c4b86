/*
 * Offers the game languages in a drop-down and applies the chosen one. Build leaves isLanguage
 * false, so the owner has to set it before Init, or the list stays empty. A choice goes into the
 * settings, switches the language, and is then saved and announced.
 */
#include "game/features/SettingOptionDropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Dropdown.h"
#include "game/config/enums/LANGUAGE.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"
#include "game/ui/Localization.h"

SettingOptionDropdown* SettingOptionDropdown::Build(engine::ui::Builder& b, const char* name, SETTING option,
                                                    float x, float y) {
    SettingOptionDropdown* w = nullptr;
    b.Dropdown(name).Size(360, 70).Pos(x, y).Color(0x2A3550FF).AddTo<SettingOptionDropdown>(&w);
    w->Option = option;
    w->Dropdown = w->gameObject()->GetComponent<engine::ui::Dropdown>();
    return w;
}

void SettingOptionDropdown::Init() {
    if (!Dropdown) return;
    // Init can be repeated: dropping the listeners first keeps the refill from counting as a
    // choice and leaves one listener at the end.
    Dropdown->onValueChanged.RemoveAllListeners();
    Dropdown->ClearOptions();
    if (isLanguage) {
        std::vector<std::string> names;
        // Names are added in enum order, so an option's index is also its LANGUAGE value; Select
        // relies on this.
        for (int i = 0; i < EnumToInt(LANGUAGE::TOTAL); ++i)
            names.push_back(Localization::Get(std::string_view(EnumToString(static_cast<LANGUAGE>(i)))));
        Dropdown->AddOptions(names);
        const LocalSettingData* s = Settings();
        const float shown = s && s->Data.count(SETTING::LANGUAGE) ? s->Data.at(SETTING::LANGUAGE) : 0.0f;
        // Settings are floats, so 2.0 becomes index 2. A negative value becomes 0 and one past the
        // end becomes the last language.
        Dropdown->SetValueWithoutNotify(
            std::clamp(static_cast<int>(std::floor(shown)), 0, EnumToInt(LANGUAGE::TOTAL) - 1));
    }
    Dropdown->onValueChanged.AddListener([this](int index) { Select(index); });
}

void SettingOptionDropdown::Select(int index) {
    if (isLanguage) {
        if (index < 0 || index >= EnumToInt(LANGUAGE::TOTAL)) return;
        if (LocalSettingData* s = Settings()) s->Data[SETTING::LANGUAGE] = static_cast<float>(index);
        // The language changes before the event is raised, so listeners fetch their texts in the
        // new one.
        Localization::SetLanguage(EnumToString(static_cast<LANGUAGE>(index)));
        if (auto* hub = EventGlobalManager::Instance()) hub->OnChangeLanguage.Raise();
    }
    if (LocalSettingData* s = Settings()) s->Save(true);
    // This is the base class's Select without arguments, which announces the change, not a call to
    // itself.
    Select();
}
