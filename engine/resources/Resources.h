#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only assets by name from the assets folder. A name is a relative
// path inside that folder ("config/HeroSystemConfig.json", "Localization");
// a name that would lead outside it is refused. Thread-safe.
class Resources {
  public:
    // Makes path the assets folder when it exists, is a directory and can be
    // read. On failure returns false, leaves the root as it was and, when
    // error is given, tells why.
    static bool SetRoot(const std::filesystem::path& path, std::string* error = nullptr);
    // The assets folder; when none was set, the first FindDefaultRoot(nullptr)
    // finds (empty when there is none).
    static std::filesystem::path Root();
    // Forgets the root (tests).
    static void ClearRoot();

    // Looks for an assets folder: <exe dir>/assets, then up to three parent
    // folders' assets, <exe dir>/../share/mergesquad/assets, $MS_SOURCE_DIR/assets
    // and the source tree this was built from. argv0 may be null (the running
    // executable is found through /proc/self/exe first anyway).
    static std::optional<std::filesystem::path> FindDefaultRoot(const char* argv0);

    // The file a name stands for: the name as given, else with ".csv",
    // ".json" or ".txt" appended. nullopt (and a logged error) for a name
    // that is empty, absolute, holds "..", or resolves outside the root
    // through a link; nullopt (and a logged warning) when no file is there.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    // True when Resolve would find a file (logs nothing).
    static bool Exists(std::string_view name);

    // The file's text without a leading UTF-8 byte-order mark.
    static std::optional<std::string> LoadText(std::string_view name);
    // The file's bytes as stored.
    static std::optional<std::string> LoadBytes(std::string_view name);
};

}  // namespace engine
