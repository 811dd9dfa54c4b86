#pragma once

#include <filesystem>
#include <string>

// What the game needs before its first scene: the saved-data store in the
// data folder. And after the splash scene stands, whether the authored tables
// loaded; the game does not start on broken data.
class GameStartup {
  public:
    // Opens (or creates) the store in `dataDir`. A damaged store is moved
    // aside and replaced, with the reason logged; false with `error` set when
    // no store can be opened at all.
    static bool OpenStore(const std::filesystem::path& dataDir, std::string* error);
    // Loads the configuration tables into the ConfigManager unless it already
    // holds them; false with `error` set (every fault is logged) when broken.
    static bool LoadConfiguration(std::string* error);
};
