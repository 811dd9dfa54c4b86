#include "game/data/TrackedPrefs.h"

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/DataField.h"
#include "game/data/UserDataServices.h"

std::vector<std::string> TrackedPrefs::AllKey;

namespace {

// One read decides: a key the plain namespace lacks (or holds damaged) or
// holds with another value is reported, and then written with its report in
// one commit; the value it already holds costs that read alone.
template <typename T, typename Find, typename Store>
void Write(const T& value, nlohmann::json boxed, const std::string& key, Find find, Store store) {
    engine::Prefs& prefs = engine::Prefs::Plain();
    auto current = find(prefs);
    if (current && *current == value) return;
    engine::PrefsTransaction tx;
    UserDataServices::Instance().ChangePrivateNewValue(key, boxed, false);
    store(prefs);
    tx.Commit();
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
        value, nlohmann::json(value), key, [&](engine::Prefs& p) { return p.FindInt(key); },
        [&](engine::Prefs& p) { p.SetInt(key, value); });
}

void TrackedPrefs::SetFloat(const std::string& key, float value) {
    Write(
        value, DataField::BoxFloat(value), key, [&](engine::Prefs& p) { return p.FindFloat(key); },
        [&](engine::Prefs& p) { p.SetFloat(key, value); });
}

void TrackedPrefs::SetString(const std::string& key, const std::string& value) {
    Write(
        value, nlohmann::json(value), key, [&](engine::Prefs& p) { return p.FindString(key); },
        [&](engine::Prefs& p) { p.SetString(key, value); });
}
