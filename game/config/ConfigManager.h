#pragma once

#include "game/config/ConfigTables.h"
#include "game/core/Singleton.h"

// The persistent holder of the authored tables (see ConfigTables), living in
// the splash scene for the whole run:
//     ConfigManager::Instance()->HeroSystemCfg->GetHeroByName(HERO::LISA)
// When the splash scene is reloaded after the game was initialised, the new
// copy removes its own object and the first one stays.
class ConfigManager : public Singleton<ConfigManager>, public ConfigTables {
  protected:
    void OnCreated() override;
};
