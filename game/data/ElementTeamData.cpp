/*
 * Holds the element mode's state per zone and rolls the flags that double a stage's rewards.
 * Fields maps that state to the store for the four zones of Zones(). The refresh and fill methods
 * both draw their lists from GetX2RewardElementMode, which sizes them by the loaded config, and
 * they leave saving to the caller.
 */
#include "game/data/ElementTeamData.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/config/ElementModeConfig.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"

ElementTeamData::ElementTeamData()
    : BaseUserData(DATA_KEY::ELEMENT_TEAM_DATA, ::TypeName<ElementTeamData>()) {}

// The zones are part of the saved keys, so a zone missing here is neither loaded nor saved.
std::vector<ZONE> ElementTeamData::Zones() {
    return {ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER};
}

void ElementTeamData::Fields(SavedFields& f) {
    const std::vector<ZONE> zones = Zones();
    f.Entries("ElementFormation", ElementFormation, zones, {});
    f.Entries("StageUnlock", StageUnlock, zones, 0);
    f.Entries("X2Reward", X2Reward, zones, {});
    f.Field("countBuy", countBuy, 0);
    f.Field("countFight", countFight, kFightsPerDay);
    f.Field("timeLastFight", timeLastFight, [] { return engine::Clock::Current()->Now(); });
}

double ElementTeamData::GetTotalCP(ZONE zone) const {
    auto team = ElementFormation.find(zone);
    // Also 0 while the combat point hook is not set, so a zero does not prove the team is empty.
    if (team == ElementFormation.end() || !UserDataLinks::HeroElementCombatPoint) return 0.0;
    double total = 0.0;
    for (const FormationUnit& unit : team->second)
        if (unit.CodeName != HERO::NONE) total += UserDataLinks::HeroElementCombatPoint(unit.CodeName);
    return total;
}

void ElementTeamData::RefreshX2Reward(const std::vector<ZONE>& zones) {
    for (ZONE zone : zones) X2Reward[zone] = GetX2RewardElementMode(zone);
}

// Looks only at zones present in the map, so an empty map gives false.
bool ElementTeamData::HasEmptyX2Reward() const {
    return std::any_of(X2Reward.begin(), X2Reward.end(),
                       [](const auto& entry) { return entry.second.empty(); });
}

void ElementTeamData::RollEmptyX2Reward() {
    for (ZONE zone : Zones())
        if (X2Reward[zone].empty()) X2Reward[zone] = GetX2RewardElementMode(zone);
}

std::vector<bool> ElementTeamData::GetX2RewardElementMode(ZONE) {
    const ConfigManager* cfg = ConfigManager::Peek();
    // Without a config the list comes out empty, which lets RollEmptyX2Reward try again later.
    const std::size_t stages = cfg && cfg->configElement ? cfg->configElement->listData.size() : 0;
    std::vector<bool> flags(stages);
    for (std::size_t i = 0; i < stages; ++i) flags[i] = engine::Random::Range(0, 10) == 0;
    return flags;
}
