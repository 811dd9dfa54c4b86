#include "game/data/ProtectedPrefs.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/DataField.h"
#include "game/data/UserDataServices.h"

namespace {

// A cached value and whether the store is known to hold exactly it (a read
// of a missing key caches the default, which the store does not hold).
template <typename T>
struct Cached {
    T value;
    bool stored = false;
};

struct Caches {
    std::uint64_t generation = 0;
    std::uint64_t rollbacks = 0;
    std::unordered_map<std::string, Cached<int>> ints;
    std::unordered_map<std::string, Cached<float>> floats;
    std::unordered_map<std::string, Cached<std::string>> strings;
    void Clear() {
        ints.clear();
        floats.clear();
        strings.clear();
    }
};

// The caches belong to one store; a new current store starts them afresh,
// and so does a rolled-back transaction (what it wrote is not stored).
Caches& Fresh() {
    static Caches caches;
    std::uint64_t generation = engine::PrefsStore::Generation();
    std::uint64_t rollbacks = engine::PrefsStore::Current().Rollbacks();
    if (caches.generation != generation || caches.rollbacks != rollbacks) {
        caches.Clear();
        caches.generation = generation;
        caches.rollbacks = rollbacks;
    }
    return caches;
}

template <typename T, typename Read>
T Get(std::unordered_map<std::string, Cached<T>>& cache, const std::string& key, Read read) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.value;
    return cache.emplace(key, read()).first->second.value;
}

// Reads a key into a cache entry: the stored value when the store holds a
// sound one of this kind, else the default (not stored; a damaged value is
// logged by the store).
template <typename T>
Cached<T> ReadEntry(const std::string& key, const T& defaultValue) {
    engine::Prefs& prefs = engine::Prefs::Protected();
    std::optional<T> found;
    if constexpr (std::is_same_v<T, int>)
        found = prefs.FindInt(key);
    else if constexpr (std::is_same_v<T, float>)
        found = prefs.FindFloat(key);
    else
        found = prefs.FindString(key);
    if (!found) return {defaultValue, false};
    return {std::move(*found), true};
}

// The value as its queue entry holds it, built in one json kept for every
// write of its kind (a text keeps its memory from one write to the next).
const nlohmann::json& Boxed(int value) {
    static nlohmann::json box;
    box = value;
    return box;
}
const nlohmann::json& Boxed(float value) {
    static nlohmann::json box;
    box = DataField::BoxFloat(value);
    return box;
}
const nlohmann::json& Boxed(const std::string& value) {
    static nlohmann::json box = nlohmann::json::string_t();
    box.get_ref<std::string&>() = value;
    return box;
}

// A protected write: compared with the cache before any SQL, so a value the
// store already holds costs a lookup. A new or changed value, its queue
// entry and the change counter land in one commit (the caller's, when one
// is open).
template <typename T, typename Store>
void Write(std::unordered_map<std::string, Cached<T>>& cache, const std::string& key, const T& value,
           bool isPush, Store store) {
    auto it = cache.find(key);
    if (it != cache.end() && it->second.stored && it->second.value == value) return;
    if (it == cache.end() || !it->second.stored) {
        // Once per key: whether the store holds it, and what.
        Cached<T> entry = ReadEntry<T>(key, T{});
        if (entry.stored && entry.value == value) {
            cache.insert_or_assign(key, std::move(entry));
            return;
        }
    }
    engine::PrefsTransaction tx;
    if (isPush)
        UserDataServices::Instance().ChangePrivateNewValue(key, Boxed(value), false);
    else
        UserDataServices::Instance().ChangePrivateNewCacheValue(key, Boxed(value));
    bool ok = store(engine::Prefs::Protected());
    // Cached before the commit: a failed commit clears every cache. An entry
    // kept takes the value into its own memory.
    it = cache.find(key);
    if (it != cache.end()) {
        it->second.value = value;
        it->second.stored = ok;
    } else {
        cache.emplace(key, Cached<T>{value, ok});
    }
    tx.Commit();
}

}  // namespace

int ProtectedPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(Fresh().ints, key, [&] { return ReadEntry(key, defaultValue); });
}

float ProtectedPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(Fresh().floats, key, [&] { return ReadEntry(key, defaultValue); });
}

std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(Fresh().strings, key, [&] { return ReadEntry(key, defaultValue); });
}

void ProtectedPrefs::SetInt(const std::string& key, int value, bool isPush) {
    Write(Fresh().ints, key, value, isPush, [&](engine::Prefs& prefs) { return prefs.SetInt(key, value); });
}

void ProtectedPrefs::SetFloat(const std::string& key, float value, bool isPush) {
    Write(Fresh().floats, key, value, isPush,
          [&](engine::Prefs& prefs) { return prefs.SetFloat(key, value); });
}

void ProtectedPrefs::SetString(const std::string& key, const std::string& value, bool isPush) {
    Write(Fresh().strings, key, value, isPush,
          [&](engine::Prefs& prefs) { return prefs.SetString(key, value); });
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
    bool ok = prefs.DeleteKey(key);
    return tx.Commit() && ok;
}

void ProtectedPrefs::DeleteAll() {
    Fresh().Clear();
}
