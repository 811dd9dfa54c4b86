#include "game/data/ProtectedPrefs.h"

#include <cstdint>
#include <unordered_map>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/DataField.h"
#include "game/data/UserDataServices.h"

namespace {

struct Caches {
    std::uint64_t generation = 0;
    std::unordered_map<std::string, int> ints;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, std::string> strings;
};

// The caches belong to one store; a new current store starts them afresh.
Caches& Fresh() {
    static Caches caches;
    std::uint64_t generation = engine::PrefsStore::Generation();
    if (caches.generation != generation) {
        caches.ints.clear();
        caches.floats.clear();
        caches.strings.clear();
        caches.generation = generation;
    }
    return caches;
}

template <typename T, typename Read>
T Cached(std::unordered_map<std::string, T>& cache, const std::string& key, Read read) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache.emplace(key, read()).first->second;
}

// Steps of a protected write, in one transaction so that the value, its
// queue entry and the change counter land together or not at all.
template <typename T, typename Current, typename Store>
void Write(std::unordered_map<std::string, T>& cache, const std::string& key, const T& value, bool isPush,
           nlohmann::json boxed, Current current, Store store) {
    engine::Prefs& prefs = engine::Prefs::Protected();
    engine::PrefsTransaction tx;
    bool changed = !prefs.HasKey(key) || current() != value;
    if (changed) {
        if (isPush)
            UserDataServices::Instance().ChangePrivateNewValue(key, boxed, false);
        else
            UserDataServices::Instance().ChangePrivateNewCacheValue(key, boxed);
    }
    cache.insert_or_assign(key, value);
    store(prefs);
    tx.Commit();
    prefs.Flush();
}

}  // namespace

int ProtectedPrefs::GetInt(const std::string& key, int defaultValue) {
    return Cached(Fresh().ints, key, [&] { return engine::Prefs::Protected().GetInt(key, defaultValue); });
}

float ProtectedPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Cached(Fresh().floats, key,
                  [&] { return engine::Prefs::Protected().GetFloat(key, defaultValue); });
}

std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Cached(Fresh().strings, key,
                  [&] { return engine::Prefs::Protected().GetString(key, defaultValue); });
}

void ProtectedPrefs::SetInt(const std::string& key, int value, bool isPush) {
    Write(
        Fresh().ints, key, value, isPush, nlohmann::json(value), [&] { return GetInt(key, 0); },
        [&](engine::Prefs& prefs) { prefs.SetInt(key, value); });
}

void ProtectedPrefs::SetFloat(const std::string& key, float value, bool isPush) {
    Write(
        Fresh().floats, key, value, isPush, DataField::BoxFloat(value), [&] { return GetFloat(key, 0.0f); },
        [&](engine::Prefs& prefs) { prefs.SetFloat(key, value); });
}

void ProtectedPrefs::SetString(const std::string& key, const std::string& value, bool isPush) {
    Write(
        Fresh().strings, key, value, isPush, nlohmann::json(value), [&] { return GetString(key, ""); },
        [&](engine::Prefs& prefs) { prefs.SetString(key, value); });
}

bool ProtectedPrefs::HasKey(const std::string& key) {
    return engine::Prefs::Protected().HasKey(key);
}

bool ProtectedPrefs::DeleteKey(const std::string& key, bool isPush) {
    Caches& caches = Fresh();
    caches.ints.erase(key);
    caches.floats.erase(key);
    caches.strings.erase(key);
    engine::Prefs& prefs = engine::Prefs::Protected();
    if (!prefs.HasKey(key)) return true;
    engine::PrefsTransaction tx;
    if (isPush)
        UserDataServices::Instance().ChangePrivateNewValue(key, nullptr, false);
    else
        UserDataServices::Instance().ChangePrivateNewCacheValue(key, nullptr);
    bool ok = prefs.DeleteKey(key) && tx.Commit();
    prefs.Flush();
    return ok;
}

void ProtectedPrefs::DeleteAll() {
    Caches& caches = Fresh();
    caches.ints.clear();
    caches.floats.clear();
    caches.strings.clear();
}
