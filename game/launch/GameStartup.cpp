#include "game/launch/GameStartup.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "engine/platform/FileAccess.h"
#include "engine/platform/Log.h"
#include "engine/storage/PrefsStore.h"
#include "game/battle/UnitTemplates.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"

bool GameStartup::OpenStore(const std::filesystem::path& dataDir, std::string* error) {
    // A damaged file is moved aside and named in the log by the store itself.
    if (!engine::PrefsStore::OpenDefault(dataDir, error)) return false;
    std::string why;
    if (CheckStoreWritable(engine::PrefsStore::Current().Path(), &why)) return true;
    engine::LogError(why);
    if (error) *error = why;
    engine::PrefsStore::SetCurrent(nullptr);  // nothing may believe it saved
    return false;
}

bool GameStartup::CheckStoreWritable(const std::filesystem::path& file, std::string* error) {
    if (file.empty()) return true;  // a memory store
    // SQLite opens a write-protected file read-only without a word, and
    // every save would fail later: find out now. The WAL files beside it
    // and the folder (where SQLite makes them) must take writes too.
    const std::filesystem::path candidates[] = {file, file.string() + "-wal", file.string() + "-shm",
                                                file.has_parent_path() ? file.parent_path() : "."};
    for (const std::filesystem::path& path : candidates) {
        if (std::optional<std::string> why = engine::FileAccess::WhyNotWritable(path)) {
            if (error)
                *error = fmt::format("the store {} cannot be written ({}: {}); no progress could be saved",
                                     file.string(), path.string(), *why);
            return false;
        }
    }
    return true;
}

bool GameStartup::LoadConfiguration(std::string* error) {
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg) {
        if (error) *error = "the configuration holder is gone (the game is quitting)";
        return false;
    }
    if (cfg->IsLoaded()) return true;
    std::vector<ConfigError> faults = cfg->LoadAll(ConfigTables::DefaultFolder());
    if (faults.empty()) return true;
    // Each fault is in the log already; this names the files, once.
    std::set<std::string> files;
    for (const ConfigError& fault : faults) files.insert(fault.File());
    if (error)
        *error = fmt::format(
            "the configuration tables in {} have {} fault(s), in {}; the game cannot start on them",
            ConfigTables::DefaultFolder().string(), faults.size(), fmt::join(files, ", "));
    return false;
}

bool GameStartup::CanPreview(HERO hero, std::string* error) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(hero) : nullptr;
    if (!row) {
        if (error) *error = fmt::format("the hero table has no row for {}", EnumName(hero));
        return false;
    }
    if (!UnitTemplates::EnsurePrefab(row->Prefab)) {
        if (error) *error = fmt::format("{} has no unit template ({})", EnumName(hero), row->Prefab);
        return false;
    }
    return true;
}
