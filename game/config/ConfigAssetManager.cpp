/*
 * Writes one log line as the base refresh, ignoring the path and leaving folderPath as it is.
 */
#include "game/config/ConfigAssetManager.h"

#include "engine/platform/Log.h"

void ConfigAssetManager::RefreshData(const std::string& /*path*/) {
    engine::Log("Refresh Data");
}
