#pragma once

#include "game/config/enums/SETTING.h"
#include "game/core/SyncBehaviour.h"

class LocalSettingData;

// The base of the settings popup's widgets: the SETTING a widget edits, and
// the announcement of a change once the widget saved it.
class SettingOption : public SyncBehaviour {
  public:
    SETTING Option = SETTING::BGM;

    // Raises OnUpdateSetting with Option.
    void Select();

  protected:
    // The saved settings (null without a profile).
    static LocalSettingData* Settings();
    // Writes map[Option] and saves the part with upload.
    void Store(float value);
    // The language-change hook while enabled; empty here.
    virtual void OnLanguage() {}
    void OnEnable() override;
    void OnDisable() override;
};
