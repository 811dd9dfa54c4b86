/*
 * Builds, stores and reads back the settings map. Load takes the stored map when its key exists;
 * otherwise it fills in the defaults and saves them, so the next start finds a stored map.
 * Defaults serves both that first start and the fallback handed over in Fields, and the two JSON
 * functions turn the map into an object keyed by setting names and back.
 */
#include "game/data/LocalSettingData.h"

#include <string>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "game/config/enums/LANGUAGE.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/core/TypeName.h"
#include "game/data/DataField.h"
#include "game/data/JsonConverters.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/SavedFields.h"

namespace {

// The defaults and the device's language (NONE when it is not one of ours).
std::map<SETTING, float> Defaults(LANGUAGE& language) {
    std::map<SETTING, float> map{{SETTING::NOVICE_BULLET, 1.0f}, {SETTING::AFK, 0.0f},
                                 {SETTING::BGM, 1.0f},           {SETTING::SFX, 1.0f},
                                 {SETTING::GRAPHIC, 1.0f},       {SETTING::NOTIFY, 1.0f}};
    language = StringExtensions::ToEnum<LANGUAGE>(engine::DeviceInfo::SystemLanguage());
    if (language == LANGUAGE::TOTAL) language = LANGUAGE::NONE;
    // The language is kept as the enum's number, so renumbering LANGUAGE would change what a
    // stored map means. Without a match the map gets 0 while `language` stays NONE, which lets
    // ApplyDefaultSetting tell the fallback from a real match.
    map[SETTING::LANGUAGE] = language == LANGUAGE::NONE ? 0.0f : static_cast<float>(EnumToInt(language));
    return map;
}

}  // namespace

void nlohmann::adl_serializer<std::map<SETTING, float>>::to_json(json& j,
                                                                 const std::map<SETTING, float>& map) {
    j = json::object();
    // Keys are enumerator names, so SETTING may be renumbered freely, but renaming one makes its
    // stored value unknown to from_json.
    for (const auto& [setting, value] : map) j[std::string(EnumName(setting))] = DataField::BoxFloat(value);
}

void nlohmann::adl_serializer<std::map<SETTING, float>>::from_json(const json& j,
                                                                   std::map<SETTING, float>& map) {
    if (!j.is_object()) throw json::type_error::create(302, "the settings must be an object", &j);
    // Filled aside and moved in last: a value that throws halfway leaves the caller's map as it
    // was. A setting absent from the JSON stays absent; no default is added here.
    std::map<SETTING, float> read;
    for (const auto& [name, value] : j.items()) {
        SETTING setting{};
        if (!EnumTryParse(name, setting)) {
            engine::LogWarning("[LocalSettingData] the stored setting \"" + name + "\" is unknown; skipped");
            continue;
        }
        read[setting] = saved_json::Float(value, ("the setting " + name).c_str());
    }
    map = std::move(read);
}

LocalSettingData::LocalSettingData()
    : BaseUserData(DATA_KEY::LOCAL_SETTING_DATA, ::TypeName<LocalSettingData>()) {}

void LocalSettingData::Fields(SavedFields& f) {
    // The fallback drops the language result, so no event is raised on this path.
    f.Field("Data", Data, [] {
        LANGUAGE language{};
        return Defaults(language);
    });
}

void LocalSettingData::Load() {
    if (ProtectedPrefs::HasKey(GetDataKey("Data"))) {
        BaseUserData::Load();
        return;
    }
    ApplyDefaultSetting();
    Save(false);
}

void LocalSettingData::ApplyDefaultSetting() {
    LANGUAGE language{};
    // Assigned before the event is raised, so a listener that reads Data sees the new language.
    Data = Defaults(language);
    if (language != LANGUAGE::NONE)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Raise(SETTING::LANGUAGE);
}
