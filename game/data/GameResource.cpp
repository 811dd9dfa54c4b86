/*
 * Looks up the item configuration of a resource holding and lists its saved fields.
 */
#include "game/data/GameResource.h"

#include "engine/platform/Clock.h"
#include "game/config/ConfigManager.h"
#include "game/config/ItemSystemConfig.h"
#include "game/data/SavedFields.h"

const ItemConfig* GameResource::GetConfig() const {
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->ItemSystemCfg) return nullptr;
    return cfg->ItemSystemCfg->GetItem(CodeName);
}

void GameResource::Fields(SavedFields& f) {
    f.Field("Quantity", Quantity, 0);
    // The default is passed as a function, so making this call does not itself read the clock.
    f.Field("ReceivedTime", ReceivedTime, [] { return engine::Clock::Current()->Now(); });
    f.Field("IsNew", IsNew, false);
}
