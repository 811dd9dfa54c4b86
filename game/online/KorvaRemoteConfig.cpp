#include "game/online/KorvaRemoteConfig.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "game/online/KorvaObservable.h"

namespace {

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

bool KorvaRemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultValue) {
    auto it = playfabConfig_.find(key);
    if (it == playfabConfig_.end()) return defaultValue;
    auto value = ReadNumber<int>(it->second);
    return value ? *value == 1 : defaultValue;
}

void KorvaRemoteConfig::LoadCached() {
    std::string text = engine::Prefs::Plain().GetString(kCacheKey);
    if (text.empty()) return;
    try {
        playfabConfig_ = nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("Remote settings cache cannot be read: ") + e.what());
    }
}
