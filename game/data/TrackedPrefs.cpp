#include "game/data/TrackedPrefs.h"

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/DataField.h"
#include "game/data/UserDataServices.h"

std::vector<std::string> TrackedPrefs::AllKey;

namespace {

template <typename T, typename Current, typename Store>
void Write(const std::string& key, const T& value, nlohmann::json boxed, Current current, Store store) {
    engine::Prefs& prefs = engine::Prefs::Plain();
    engine::PrefsTransaction tx;
    if (!prefs.HasKey(key) || current(prefs) != value)
        UserDataServices::Instance().ChangePrivateNewValue(key, boxed, false);
    store(prefs);
    tx.Commit();
    prefs.Flush();
}

}  // namespace

int TrackedPrefs::GetInt(const std::string& key, int defaultValue) {
    return engine::Prefs::Plain().GetInt(key, defaultValue);
}

float TrackedPrefs::GetFloat(const std::string& key, float defaultValue) {
    return engine::Prefs::Plain().GetFloat(key, defaultValue);
}

std::string TrackedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::Prefs::Plain().GetString(key, defaultValue);
}

void TrackedPrefs::SetInt(const std::string& key, int value) {
    Write(
        key, value, nlohmann::json(value), [&](engine::Prefs& p) { return p.GetInt(key, 0); },
        [&](engine::Prefs& p) { p.SetInt(key, value); });
}

void TrackedPrefs::SetFloat(const std::string& key, float value) {
    Write(
        key, value, DataField::BoxFloat(value), [&](engine::Prefs& p) { return p.GetFloat(key, 0.0f); },
        [&](engine::Prefs& p) { p.SetFloat(key, value); });
}

void TrackedPrefs::SetString(const std::string& key, const std::string& value) {
    Write(
        key, value, nlohmann::json(value), [&](engine::Prefs& p) { return p.GetString(key, ""); },
        [&](engine::Prefs& p) { p.SetString(key, value); });
}
