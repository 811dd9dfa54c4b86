/*
 * Gives the settings widgets their common steps: Store writes the value to the profile's settings
 * and saves them, and Select announces the change. Widgets store first, so that listeners find the
 * new value.
 */
#include "game/features/SettingOption.h"

#include "game/core/EventGlobalManager.h"
#include "game/data/LocalSettingData.h"
#include "game/data/UserProfile.h"

void SettingOption::Select() {
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Raise(Option);
}

// The profile owns the result, so fetch it anew for each use.
LocalSettingData* SettingOption::Settings() {
    UserProfile* user = UserProfile::Peek();
    return user ? user->LocalSetting.get() : nullptr;
}

void SettingOption::Store(float value) {
    if (LocalSettingData* s = Settings()) {
        s->Data[Option] = value;
        s->Save(true);
    }
}

void SettingOption::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance()) {
        // Removing first keeps a single registration even if OnEnable runs twice in a row.
        hub->OnChangeLanguage.RemoveListener(this, &SettingOption::OnLanguage);
        hub->OnChangeLanguage.AddListener(this, &SettingOption::OnLanguage);
    }
}

void SettingOption::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnChangeLanguage.RemoveListener(this, &SettingOption::OnLanguage);
}
