/*
 * Derives the hero slots, rush limits and team tactics from the config tables and the player's
 * profile, and keeps the results in public fields. OnCreated publishes the slots and rush limits
 * through UserDataLinks, so data code can read them or ask for a recompute without holding the
 * manager. The fields are snapshots: after a change of research, stage or formation the matching
 * Update method has to run before readers see it. UpdateBuff and UpdateFormationBuff then raise an
 * event on the global hub.
 */
#include "game/modes/BuffManager.h"

#include <map>

#include "engine/objects/GameObject.h"
#include "game/config/AcademyConfig.h"
#include "game/config/AcademyResearchConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/AcademyData.h"
#include "game/data/CampaignData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/FormationData.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

namespace {

// The configured value of a research at the player's level, when the player has its record.
std::optional<float> ResearchValue(ACADEMY_RESEARCH code) {
    const UserProfile* p = UserProfile::Peek();
    const ConfigManager* cfg = ConfigManager::Peek();
    // Any missing piece gives no value rather than zero, which lets UpdateBuff fall back to the
    // subsystem's base number.
    if (!p || !p->Academy || !cfg || !cfg->AcademyCfg) return std::nullopt;
    AcademyResearch* record = p->Academy->GetResearch(code);
    const AcademyResearchConfig* row = cfg->AcademyCfg->GetResearchConfig(code);
    if (!record || !row) return std::nullopt;
    return row->GetValue(record->Level);
}

}  // namespace

void BuffManager::OnCreated() {
    // The splash scene loaded again: the first aggregator stays the only one.
    if (Context::isInit && Peek() && Peek() != this) {
        engine::Object::Destroy(gameObject());
        // Returning here keeps the duplicate from registering as the singleton or touching the
        // links.
        return;
    }
    Singleton<BuffManager>::OnCreated();
    // The links look the manager up on each call instead of capturing this, so they answer 0 or do
    // nothing when there is none.
    UserDataLinks::UpdateBuff = [] {
        if (auto* b = BuffManager::Peek()) b->UpdateBuff();
    };
    UserDataLinks::MaxHeroInBattle = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->MaxHeroInBattle : 0;
    };
    UserDataLinks::MaxRushCount = [] { return BuffManager::Peek() ? BuffManager::Peek()->MaxRushCount : 0; };
    UserDataLinks::RushCooldown = [] { return BuffManager::Peek() ? BuffManager::Peek()->RushCooldown : 0; };
}

void BuffManager::OnDestroy() {
    // A destroyed duplicate must not clear the links, which still serve the surviving manager.
    if (Peek() && Peek() != this) return;
    UserDataLinks::UpdateBuff = nullptr;
    UserDataLinks::MaxHeroInBattle = nullptr;
    UserDataLinks::MaxRushCount = nullptr;
    UserDataLinks::RushCooldown = nullptr;
}

int BuffManager::GetMaxHeroInBattle() const {
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroSystemConfig* sys = cfg ? cfg->HeroSystemCfg.get() : nullptr;
    if (!sys || sys->MaxHeroByPlayerLevel.empty()) return 0;
    const UserProfile* p = UserProfile::Peek();
    // Stage 37 gives level 4 by integer division; without a profile or campaign the stage counts
    // as 1, which gives level 1.
    const int level = (p && p->Campaign ? p->Campaign->HighestStageAllZone : 1) / 10 + 1;
    // The last entry not above the level wins. With level caps 1, 3 and 6, level 4 ends at index 1
    // and takes the second hero cap. No match, a match at index 0 or an index past the end of the
    // hero caps takes the first one.
    int index = -1;
    for (std::size_t i = 0; i < sys->PlayerLevelCapMaxHero.size(); ++i)
        if (sys->PlayerLevelCapMaxHero[i] <= level) index = static_cast<int>(i);
    if (index < 1 || static_cast<std::size_t>(index) >= sys->MaxHeroByPlayerLevel.size())
        return sys->MaxHeroByPlayerLevel.front();
    return sys->MaxHeroByPlayerLevel[static_cast<std::size_t>(index)];
}

void BuffManager::UpdateBuff() {
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* subsystem = cfg ? cfg->SubsystemCfg.get() : nullptr;
    // Drops the fraction, so 2.9 becomes 2. A research value replaces the base number; it is not
    // added to it.
    auto whole = [](std::optional<float> v, int fallback) { return v ? static_cast<int>(*v) : fallback; };

    const int rushCount =
        whole(ResearchValue(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME), subsystem ? subsystem->BaseRushCount : 0);
    // A raised cap brings its new charges; the first computation of a run and a lower cap bring none.
    UserProfile* p = UserProfile::Peek();
    // Compares with the cap still in force, so this has to come before MaxRushCount is
    // overwritten. A cap going from 3 to 5 adds 2 charges; MaxRushCount starts at 0, which is why
    // the first computation adds none.
    if (MaxRushCount >= 1 && rushCount > MaxRushCount && p && p->Other) {
        p->Other->RushRemain += rushCount - MaxRushCount;
        p->Other->Save(true);
    }
    MaxRushCount = rushCount;
    RushCooldown =
        whole(ResearchValue(ACADEMY_RESEARCH::REDUCE_RUSH_COOLDOWN), subsystem ? subsystem->RushCooldown : 0);
    MaxHeroInBattle = GetMaxHeroInBattle();
    // Raised last, so listeners that read the fields find the new values.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateBuff.Raise();
}

std::optional<TeamTactic> BuffManager::GetTactic(const std::vector<FormationUnit>& formation) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroSystemConfig* sys = cfg ? cfg->HeroSystemCfg.get() : nullptr;
    if (!sys) return std::nullopt;
    std::map<ELEMENT, int> counts;
    // Each unit counts once for its hero's element, and units without a config row are skipped.
    // Two units of one element and one of another give counts of 2 and 1.
    for (const FormationUnit& unit : formation)
        if (const HeroConfig* row = sys->GetHeroByName(unit.CodeName)) ++counts[row->Element];
    const TeamTactic* tactic = sys->GetTactic(counts);
    return tactic ? std::optional<TeamTactic>(*tactic) : std::nullopt;
}

void BuffManager::UpdateFormationBuff() {
    const UserProfile* p = UserProfile::Peek();
    // Without a profile or formation the old tactic is cleared, and the event is still raised so
    // that listeners drop it.
    CurrentTeamTactic = p && p->Formation ? GetTactic(p->Formation->CampaignFormation) : std::nullopt;
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
}

void BuffManager::UpdateTeamTaticElementBuff() {
    // Cleared first, so each early exit and a zone without a team leave no tactic from the zone
    // selected before.
    CurrentTeamtaticElement.reset();
    const UserProfile* p = UserProfile::Peek();
    if (!p || !p->ElementMode) return;
    auto team = p->ElementMode->ElementFormation.find(Context::selectedElementZone);
    if (team != p->ElementMode->ElementFormation.end()) CurrentTeamtaticElement = GetTactic(team->second);
}
