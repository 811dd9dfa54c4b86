#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the game asks about the device. Thread-safe.
class DeviceInfo {
  public:
    // ViaLocalArea unless set (tests set it to simulate losing the network).
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);

    // Where the device id file lives (Application::SetDataDir sets it); an
    // id read for another folder is forgotten, one set by SetUniqueIdentifier kept.
    static void SetDataDir(const std::filesystem::path& dir);
    static std::filesystem::path DataDir();

    // A random id made on first use and kept in <data dir>/device_id, so it
    // stays the same across runs; without a data dir it lasts for this run.
    static std::string UniqueIdentifier();
    // Uses id instead (empty forgets it, so the next call reads the file again).
    static void SetUniqueIdentifier(const std::string& id);

    // The system language's English name ("English", "Vietnamese",
    // "Japanese", ...) from LC_ALL / LC_MESSAGES / LANG; "English" when unset
    // or unknown.
    static std::string SystemLanguage();
    // Overrides the language (empty goes back to the environment).
    static void SetSystemLanguage(const std::string& language);

    // The battery's charge, 0..1, or -1 when the device reports none (read
    // from the power supply on Linux, unless set).
    static float BatteryLevel();
    // Overrides the reading (tests): -1 stands for a device without one.
    static void SetBatteryLevel(float level);
    // The device's own reading again.
    static void ClearBatteryLevel();

    // The language name of a locale text such as "vi_VN.UTF-8"; "English"
    // when unknown.
    static std::string LanguageFromLocale(const std::string& locale);
};

}  // namespace engine
