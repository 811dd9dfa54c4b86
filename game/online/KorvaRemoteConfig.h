#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/platform/RemoteConfig.h"

// Settings the operators change without an update, pushed by the backend
// ("REMOTECONFIG_RESPONSE"). Getters give their default until the first
// push of the run. Beside them, the hosted remote-configuration service
// (engine::RemoteConfig) with its fetch-and-activate cycle and getters; the
// game's flows use only the pushed settings. Main thread only.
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
    static const std::map<std::string, std::string>& Config() { return playfabConfig_; }

    // The hosted half's start, once per run (the first fetch runs it too):
    // records whether the service is there, then reads "CONFIG_CACHED" back
    // into the settings; an unreadable text is logged and changes nothing.
    static void Init();
    static bool IsInit() { return isInit; }
    static bool IsInitSuccess() { return InitSuccess; }
    // Fetches the hosted values, reusing a fetch younger than 6 hours, then completes.
    static void FetchData();
    // Fetches the hosted values whatever their age, then completes.
    static void FetchDataNow();
    // The hosted value of key; the default for a key the service does not
    // know, or a value that does not read as the type asked for.
    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static int GetIntConfig(const std::string& key, int defaultValue);
    static float GetFloatConfig(const std::string& key, float defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    // Reads the hosted text of key as JSON into value; false (value kept) for
    // an unknown key or an empty text, and with a logged warning for a text
    // that does not read as a T.
    template <class T>
    static bool GetJsonConfig(const std::string& key, T& value);

    // Empties the settings and forgets the hosted half's start (tests).
    static void Reset();

  private:
    static void FetchDataAsync(engine::TimeSpan cacheLifetime);
    // Logs the call's outcome, then acts on the service's last fetch status.
    static void FetchComplete(engine::RemoteFetchTask task);
    // The hosted text of key when the service knows it and it is not empty.
    static std::optional<std::string> JsonText(const std::string& key);
    static void LogJsonError(const std::type_info& type, const std::string& key, const char* what);

    static inline std::map<std::string, std::string> playfabConfig_;
    static inline bool isInit = false;
    static inline bool InitSuccess = false;
};

template <class T>
bool KorvaRemoteConfig::GetJsonConfig(const std::string& key, T& value) {
    std::optional<std::string> text = JsonText(key);
    if (!text) return false;
    try {
        value = nlohmann::json::parse(*text).get<T>();
        return true;
    } catch (const std::exception& e) {
        LogJsonError(typeid(T), key, e.what());
        return false;
    }
}
