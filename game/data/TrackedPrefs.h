#pragma once

#include <string>
#include <vector>

// The plain namespace with change reporting: a write of a new or different
// value is reported to UserDataServices as a pushed change. No cache.
class TrackedPrefs {
  public:
    TrackedPrefs() = delete;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // Does nothing (the plain namespace has no cache here).
    static void DeleteAll() {}

    // Fallback key list of the device dump; starts empty and nothing fills it.
    static std::vector<std::string> AllKey;
};
