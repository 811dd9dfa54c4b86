#pragma once

#include <map>
#include <optional>
#include <string>

// Settings the operators change without an update, pushed by the backend
// ("REMOTECONFIG_RESPONSE"). Getters give their default until the first
// push of the run. Main thread only.
class KorvaRemoteConfig {
  public:
    KorvaRemoteConfig() = delete;

    static constexpr const char* kCacheKey = "CONFIG_CACHED";

    // Replaces the settings (a missing map is ignored), announces
    // KorvaObservable::KorvaConfigReload and writes the map to "CONFIG_CACHED".
    static void OnLoadConfig(const std::optional<std::map<std::string, std::string>>& data);
    static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultValue);
    // Decimal integer; the default when absent or unreadable.
    static int PlayfabIntConfig(const std::string& key, int defaultValue);
    // A number in the invariant culture; the default when absent or unreadable.
    static float PlayfabFloatConfig(const std::string& key, float defaultValue);
    // An integer: true for 1, false for any other; the default when absent or unreadable.
    static bool PlayfabBoolConfig(const std::string& key, bool defaultValue);
    // Reads "CONFIG_CACHED" back into the settings (the hosted half's start);
    // an unreadable text is logged and changes nothing.
    static void LoadCached();
    static const std::map<std::string, std::string>& Config() { return playfabConfig_; }
    // Empties the settings (tests).
    static void Reset() { playfabConfig_.clear(); }

  private:
    static inline std::map<std::string, std::string> playfabConfig_;
};
