/*
 * Links a research record to its configuration row and its saved level.
 */
#include "game/data/AcademyResearch.h"

#include "game/config/AcademyConfig.h"
#include "game/config/ConfigManager.h"
#include "game/data/SavedFields.h"

const AcademyResearchConfig* AcademyResearch::GetConfig() const {
    // Peek never creates the manager, so an early or late call yields null.
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->AcademyCfg ? cfg->AcademyCfg->GetResearchConfig(CodeName) : nullptr;
}

void AcademyResearch::Fields(SavedFields& f) {
    f.Field("", Level, 0);
}
