/*
 * Serves settings from two sources: a map of pushed texts and the hosted service behind
 * engine::RemoteConfig. A push replaces the map through OnLoadConfig, and the Playfab getters
 * convert its texts at each read. Init fills the same map from the cache, while the hosted getters
 * ask the service directly and do not look at the map. A fetch runs Init first and ends in
 * FetchComplete, which activates the values when the last fetch succeeded.
 */
#include "game/online/KorvaRemoteConfig.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "game/online/KorvaObservable.h"

namespace {

// The whole text must be one number in range, read without regard to the locale. For int, "12"
// gives 12, while "12a", " 12", "+12", "1.5" and an empty text give nothing, so the getters fall
// back to their default.
template <class T>
std::optional<T> ReadNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void KorvaRemoteConfig::OnLoadConfig(const std::optional<std::map<std::string, std::string>>& data) {
    if (!data) return;
    // The map is replaced before the announcement so that subscribers calling the getters see the
    // new values. An empty map is not a missing one: it clears the settings and is cached too.
    playfabConfig_ = *data;
    KorvaObservable::AnnounceConfigReload();
    engine::Prefs& plain = engine::Prefs::Plain();
    plain.SetString(kCacheKey, nlohmann::json(playfabConfig_).dump());
    plain.Flush();
}

std::string KorvaRemoteConfig::PlayfabStringConfig(const std::string& key, const std::string& defaultValue) {
    auto it = playfabConfig_.find(key);
    return it == playfabConfig_.end() ? defaultValue : it->second;
}

int KorvaRemoteConfig::PlayfabIntConfig(const std::string& key, int defaultValue) {
    auto it = playfabConfig_.find(key);
    if (it == playfabConfig_.end()) return defaultValue;
    return ReadNumber<int>(it->second).value_or(defaultValue);
}

float KorvaRemoteConfig::PlayfabFloatConfig(const std::string& key, float defaultValue) {
    auto it = playfabConfig_.find(key);
    if (it == playfabConfig_.end()) return defaultValue;
    return ReadNumber<float>(it->second).value_or(defaultValue);
}

// "1" gives true, "0" and "2" give false, and the word "true" gives the default because it is not
// a number.
bool KorvaRemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultValue) {
    auto it = playfabConfig_.find(key);
    if (it == playfabConfig_.end()) return defaultValue;
    auto value = ReadNumber<int>(it->second);
    return value ? *value == 1 : defaultValue;
}

void KorvaRemoteConfig::Init() {
    if (isInit) return;
    // Set before the cache is read, so an empty or unreadable cache is not tried again until
    // Reset.
    isInit = true;
    InitSuccess = engine::RemoteConfig::Available();
    std::string text = engine::Prefs::Plain().GetString(kCacheKey);
    if (text.empty()) return;
    try {
        // Parsing and conversion finish before the assignment, so an exception leaves the map as
        // it was. Every value must be a JSON string: {"a":1} throws and is logged.
        playfabConfig_ = nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("Remote settings cache cannot be read: ") + e.what());
    }
}

void KorvaRemoteConfig::FetchData() {
    FetchDataAsync(engine::TimeSpan(6, 0, 0));
}

void KorvaRemoteConfig::FetchDataNow() {
    FetchDataAsync(engine::TimeSpan());
}

void KorvaRemoteConfig::FetchDataAsync(engine::TimeSpan cacheLifetime) {
    // Puts the cached settings in place even when the fetch that follows fails.
    Init();
    FetchComplete(engine::RemoteConfig::Fetch(cacheLifetime));
}

// The task is only logged. What happens next depends on the status in Info, so a canceled call
// still activates when that status is Success.
void KorvaRemoteConfig::FetchComplete(engine::RemoteFetchTask task) {
    switch (task) {
        case engine::RemoteFetchTask::Canceled:
            engine::Log("Fetch canceled.");
            break;
        case engine::RemoteFetchTask::Faulted:
            engine::Log("Fetch encountered an error.");
            break;
        case engine::RemoteFetchTask::Completed:
            engine::Log("Fetch completed successfully!");
            break;
    }
    const engine::RemoteFetchInfo& info = engine::RemoteConfig::Info();
    switch (info.lastFetchStatus) {
        case engine::RemoteFetchStatus::Success:
            engine::RemoteConfig::Activate();
            engine::Log(
                fmt::format("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString()));
            break;
        case engine::RemoteFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::RemoteFetchFailureReason::Throttled)
                engine::LogWarning("Fetch throttled until " + info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == engine::RemoteFetchFailureReason::Error)
                engine::LogWarning("Fetch failed for unknown reason");
            break;
        case engine::RemoteFetchStatus::Pending:
            engine::Log("Latest Fetch call still pending.");
            break;
    }
}

// The default stands in for an unknown key only; a known key with an empty text returns that empty
// text.
std::string KorvaRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    auto value = engine::RemoteConfig::GetValue(key);
    return value ? value->StringValue() : defaultValue;
}

int KorvaRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
    auto value = engine::RemoteConfig::GetValue(key);
    auto number = value ? value->LongValue() : std::nullopt;
    // Checked before the cast because the hosted number can be wider than int: 3000000000 gives
    // the default, not a wrapped negative number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*number);
}

float KorvaRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
    auto value = engine::RemoteConfig::GetValue(key);
    auto number = value ? value->DoubleValue() : std::nullopt;
    // A double such as 1e39 lies beyond the float range of about 3.4e38 and gives the default, as
    // infinity does.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(*number);
}

bool KorvaRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
    auto value = engine::RemoteConfig::GetValue(key);
    return value ? value->BooleanValue().value_or(defaultValue) : defaultValue;
}

// An absent or empty text gives nothing and logs nothing, so GetJsonConfig warns only about text
// it tried to read.
std::optional<std::string> KorvaRemoteConfig::JsonText(const std::string& key) {
    auto value = engine::RemoteConfig::GetValue(key);
    if (!value || value->StringValue().empty()) return std::nullopt;
    return value->StringValue();
}

void KorvaRemoteConfig::LogJsonError(const std::type_info& type, const std::string& key, const char* what) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. On failure it
    // returns null, and the raw type name is logged instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    engine::LogWarning(
        fmt::format("GetJsonConfig {} , key {}, exception: {}", name ? name.get() : type.name(), key, what));
}

// The text under kCacheKey stays in Prefs, so the next Init reads it back into the map.
void KorvaRemoteConfig::Reset() {
    playfabConfig_.clear();
    isInit = false;
    InitSuccess = false;
}
