/*
 * Answers questions about the device: network, battery, language and a persistent identifier. The
 * folder, identifier and language override share one state behind a mutex, while the network and
 * battery values are separate atomics. UniqueIdentifier resolves on first use, from memory, then
 * the stored file, then a new random id that it stores. Set the data folder before asking for the
 * identifier: one made without a folder is not saved, and choosing a folder later drops it unless
 * it is pinned.
 */
#include "engine/platform/DeviceInfo.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct DeviceState {
    std::mutex mutex;
    fs::path dataDir;
    std::string id;
    bool pinned = false;  // set by SetUniqueIdentifier: kept across folders
    std::string language;
};

DeviceState& State() {
    static DeviceState s;
    return s;
}

std::atomic<NetworkReachability>& ReachabilityValue() {
    static std::atomic<NetworkReachability> value{NetworkReachability::ViaLocalArea};
    return value;
}

constexpr std::string_view kIdFile = "device_id";

std::atomic<float>& BatteryOverride() {
    static std::atomic<float> value{0.0f};
    return value;
}
std::atomic<bool>& BatterySet() {
    static std::atomic<bool> set{false};
    return set;
}

// The first battery of the power supply class that reports a capacity.
float ReadBattery() {
    std::error_code ec;
    // With the error code, a missing directory yields an empty loop where the other overload would
    // throw.
    for (const auto& entry : fs::directory_iterator("/sys/class/power_supply", ec)) {
        std::ifstream in(entry.path() / "capacity");
        int percent = -1;
        // An unreadable or out-of-range capacity moves on to the next entry; 57 is returned as
        // 0.57.
        if (in >> percent && percent >= 0 && percent <= 100) return static_cast<float>(percent) / 100.0f;
    }
    // A negative level means that no battery was found.
    return -1.0f;
}

std::string NewId() {
    std::random_device rd;
    std::string id;
    // Four 32-bit values of eight zero-padded hex digits each make 32 characters, which
    // PlausibleId accepts when the file is read back.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(rd()));
    return id;
}

// A stored id we accept: 1..128 letters, digits, '-' or '_'.
bool PlausibleId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    // Unsigned, because std::isalnum is undefined for negative char values.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

std::string ReadStoredId(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    std::string id;
    // Only the first line counts; the loop below strips trailing white space such as a carriage
    // return.
    std::getline(in, id);
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (!PlausibleId(id)) {
        LogWarning(fmt::format("DeviceInfo: ignoring unreadable device id in {}", file.string()));
        return {};
    }
    return id;
}

// Written to a file beside it, synced and renamed over: a crash leaves the
// old id or the new one, never a torn file.
void StoreId(const fs::path& dir, const std::string& id) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = dir / kIdFile;
    const fs::path tmp = dir / (std::string(kIdFile) + ".tmp");
    const std::string text = id + '\n';
    // O_TRUNC discards a temporary file left by an interrupted run, and mode 0600 limits a new one
    // to its owner.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as failure. The sync must come before the rename, or a crash could
    // leave the final name on data that never reached the disk.
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!written) {
        LogWarning(fmt::format("DeviceInfo: cannot write the device id to {}", file.string()));
        return;
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        LogWarning(
            fmt::format("DeviceInfo: cannot store the device id in {}: {}", file.string(), ec.message()));
        return;
    }
    // The rename itself lives in the directory, so that is synced too. Failure here is ignored, as
    // the file is already in place.
    if (int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// Several codes may share a name, as nb, nn and no do. Chinese is absent because
// LanguageFromLocale needs more than the code to choose its script.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

}  // namespace

NetworkReachability DeviceInfo::Reachability() {
    return ReachabilityValue().load();
}
void DeviceInfo::SetReachability(NetworkReachability reachability) {
    ReachabilityValue().store(reachability);
}

float DeviceInfo::BatteryLevel() {
    if (!BatterySet().load()) return ReadBattery();
    const float level = BatteryOverride().load();
    // Any negative override reads as -1, the same answer as no battery, and values above 1 are
    // capped.
    return level < 0.0f ? -1.0f : std::min(level, 1.0f);
}

void DeviceInfo::SetBatteryLevel(float level) {
    // Stored before the flag, so a reader that sees the flag set for the first time does not pick
    // up the initial 0.
    BatteryOverride().store(level);
    BatterySet().store(true);
}

void DeviceInfo::ClearBatteryLevel() {
    BatterySet().store(false);
}

void DeviceInfo::SetDataDir(const fs::path& dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An id read from (or made for) another folder is not this folder's.
    if (dir != s.dataDir && !s.pinned) s.id.clear();
    s.dataDir = dir;
}

fs::path DeviceInfo::DataDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.dataDir;
}

std::string DeviceInfo::UniqueIdentifier() {
    auto& s = State();
    // Held through the file access as well, so two threads asking at once cannot create two
    // different ids.
    std::lock_guard lock(s.mutex);
    if (!s.id.empty()) return s.id;
    if (!s.dataDir.empty()) s.id = ReadStoredId(s.dataDir / kIdFile);
    if (s.id.empty()) {
        s.id = NewId();
        // If storing fails, the new id still serves for the rest of this run.
        if (!s.dataDir.empty()) StoreId(s.dataDir, s.id);
    }
    return s.id;
}

void DeviceInfo::SetUniqueIdentifier(const std::string& id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.id = id;
    // An empty id removes the pin, and the next UniqueIdentifier call resolves it again from the
    // folder.
    s.pinned = !id.empty();
}

std::string DeviceInfo::LanguageFromLocale(const std::string& locale) {
    std::string code;
    // Takes the letters before the first other character: "pt_BR.UTF-8" gives "pt", Portuguese.
    // "C" gives "c", which matches no entry and ends as English.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "zh") {
        // The region and script tags are matched with their exact case, so "zh_TW" is traditional
        // and a bare "zh" simplified.
        const bool traditional = locale.find("TW") != std::string::npos ||
                                 locale.find("HK") != std::string::npos ||
                                 locale.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& l : kLanguages)
        if (l.code == code) return std::string(l.name);
    return "English";
}

std::string DeviceInfo::SystemLanguage() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // The override is returned as it was set, without going through the locale mapping.
        if (!s.language.empty()) return s.language;
    }
    // POSIX order: the first of these that is set wins.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

void DeviceInfo::SetSystemLanguage(const std::string& language) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.language = language;
}

}  // namespace engine
