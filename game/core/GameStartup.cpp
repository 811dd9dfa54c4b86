/*
 * Opens the default saved-data store and fills the configuration tables, reporting failure as
 * false plus an optional text.
 */
#include "game/core/GameStartup.h"

#include "engine/storage/PrefsStore.h"
#include "game/config/ConfigManager.h"

bool GameStartup::OpenStore(const std::filesystem::path& dataDir, std::string* error) {
    // A damaged file is moved aside and named in the log by the store itself.
    return engine::PrefsStore::OpenDefault(dataDir, error);
}

bool GameStartup::LoadConfiguration(std::string* error) {
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg) {
        if (error) *error = "the configuration holder is gone (the game is quitting)";
        return false;
    }
    // A repeated call succeeds here without reading the tables again.
    if (cfg->IsLoaded()) return true;
    std::vector<ConfigError> faults = cfg->LoadAll(ConfigTables::DefaultFolder());
    if (faults.empty()) return true;
    // The caller gets the fault count and the first message only; the list is not empty here, so
    // front() is valid.
    if (error)
        *error = "the configuration tables in " + ConfigTables::DefaultFolder().string() + " have " +
                 std::to_string(faults.size()) + " fault(s), the first: " + faults.front().Message();
    return false;
}
