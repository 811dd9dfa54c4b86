#pragma once

#include <string>

// The protected namespace as the saved-data parts see it: a memory cache per
// value kind in front of the store, and change reporting. A write is
// compared with the cache before any SQL: a value the store is known to
// hold already is neither written nor reported. A value that is new or
// differs goes to the store with its change-queue entry in one commit (the
// caller's transaction, when one is open) and is reported to
// UserDataServices, as a pushed change or, without isPush, as a cached one.
// A stored value of the wrong kind or shape reads as the default, with a
// warning naming the key. Main thread only.
class ProtectedPrefs {
  public:
    ProtectedPrefs() = delete;

    // The cached value; else the stored value (or defaultValue when the key
    // is missing), which is then cached. A second read with another default
    // returns the first result.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value, bool isPush);
    static void SetFloat(const std::string& key, float value, bool isPush);
    static void SetString(const std::string& key, const std::string& value, bool isPush);

    // The store holds the key.
    static bool HasKey(const std::string& key);
    // Removes the key from the store and the caches. A key the store held is
    // reported with a null value, so the backend's copy loses it too: pushed,
    // or without isPush cached. False when the store could not delete it.
    static bool DeleteKey(const std::string& key, bool isPush);
    // Empties the memory caches; the store is not touched.
    static void DeleteAll();
};
