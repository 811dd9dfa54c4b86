#pragma once

#include <filesystem>
#include <string>

#include "game/config/enums/HERO.h"

// What the game needs before its first scene: the saved-data store in the
// data folder. And after the splash scene stands, whether the authored tables
// loaded; the game does not start on broken data.
class GameStartup {
  public:
    // Opens (or creates) the store in `dataDir`. A damaged store is moved
    // aside and replaced, with the reason logged; false with `error` set (and
    // logged) when no store can be opened at all.
    // A store that cannot take writes (a write-protected file) is refused
    // likewise, naming the file and the reason.
    static bool OpenStore(const std::filesystem::path& dataDir, std::string* error);
    // False with `error` naming the file and the reason when the store file,
    // its WAL files or its folder would refuse a write.
    static bool CheckStoreWritable(const std::filesystem::path& file, std::string* error);
    // Loads the configuration tables into the ConfigManager unless it already
    // holds them; false with `error` set when broken (every fault is logged,
    // `error` names the files without repeating them).
    static bool LoadConfiguration(std::string* error);
    // After the tables loaded: false with `error` when the hero has no row
    // or no unit template to preview.
    static bool CanPreview(HERO hero, std::string* error);
};
