/*
 * Works out the player's current limits, times and chances from academy research, held buffs and
 * configuration, and keeps the results in fields. UpdateBuff recomputes these fields in one go and
 * then raises an event. Team tactics are refreshed separately for the campaign, training and
 * element formations. Other code reaches the manager through the UserDataLinks callbacks that
 * OnCreated installs and OnDestroy clears. Missing profile or configuration data leads to fallback
 * values, so the getters can run before everything is loaded.
 */
#include "game/modes/production/BuffManager.h"

#include <map>
#include <string>

#include "engine/objects/GameObject.h"
#include "game/config/AcademyConfig.h"
#include "game/config/AcademyResearchConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/ProductConfig.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/AcademyData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/FormationData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/TrainingTeamData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/ui/Localization.h"
#include "game/ui/TopNotification.h"

namespace {

// Null while there is no ConfigManager; the helpers below pass that on, so each of their results
// needs a check before use.
const ConfigManager* Cfg() {
    return ConfigManager::Peek();
}
const ProductConfig* Product() {
    return Cfg() ? Cfg()->ProductCfg.get() : nullptr;
}
const SubsystemConfig* Subsystem() {
    return Cfg() ? Cfg()->SubsystemCfg.get() : nullptr;
}
const IAPSystem* Iap() {
    return Cfg() ? Cfg()->IAPSystemCfg.get() : nullptr;
}

// The player's research record of the code with its configuration row;
// both present or neither.
bool Research(ACADEMY_RESEARCH code, AcademyResearch** record, const AcademyResearchConfig** row) {
    const UserProfile* p = UserProfile::Peek();
    // Returns before writing the outputs, which is why callers start both pointers at null and
    // read them only after true.
    if (!p || !p->Academy || !Cfg() || !Cfg()->AcademyCfg) return false;
    *record = p->Academy->GetResearch(code);
    *row = Cfg()->AcademyCfg->GetResearchConfig(code);
    return *record && *row;
}

// An empty result means the research could not be looked up, which differs from a value of 0;
// callers use it to choose their fallback.
std::optional<float> ResearchValue(ACADEMY_RESEARCH code) {
    AcademyResearch* record = nullptr;
    const AcademyResearchConfig* row = nullptr;
    if (!Research(code, &record, &row)) return std::nullopt;
    return row->GetValue(record->Level);
}

std::optional<float> ResearchValue2(ACADEMY_RESEARCH code) {
    AcademyResearch* record = nullptr;
    const AcademyResearchConfig* row = nullptr;
    if (!Research(code, &record, &row)) return std::nullopt;
    return row->GetValue2(record->Level);
}

// The cast drops the fraction, so 3.9 becomes 3. A present 0 stays 0 and does not bring in the
// fallback.
int Whole(std::optional<float> v, int fallback) {
    return v ? static_cast<int>(*v) : fallback;
}

bool BuffHeld(BUFF code) {
    const UserProfile* p = UserProfile::Peek();
    return p && p->BuffData && p->BuffData->BuffAvailable(code);
}

// Without production data the player counts as being on tier 0.
int CurrentTier() {
    const UserProfile* p = UserProfile::Peek();
    return p && p->Production ? p->Production->CurrentTier : 0;
}

// The tier's entry of a per-tier array; the last one past its end (the
// tables check the arrays' lengths; a tier from bad saved data must not
// read beyond them).
template <typename T>
T TierEntry(const std::vector<T>& values, T fallback) {
    if (values.empty()) return fallback;
    const int tier = CurrentTier();
    // Tested before the cast, because a negative int turns into a huge size_t and would select the
    // last entry. With three values, tier -1 gives entry 0 and tier 5 gives min(5, 2), entry 2.
    if (tier < 0) return values.front();
    return values[std::min(static_cast<std::size_t>(tier), values.size() - 1)];
}

// A difference in any of the four fields makes it another tactic, so the same elements with a new
// bonus count as a change.
bool SameTactic(const TeamTactic& a, const TeamTactic& b) {
    return a.ElementTypes == b.ElementTypes && a.ElementAmount == b.ElementAmount &&
           a.StatTypes == b.StatTypes && a.BonusValues == b.BonusValues;
}

}  // namespace

void BuffManager::OnCreated() {
    // The splash scene loaded again: the first aggregator stays the only one.
    if (Context::isInit && Peek() && Peek() != this) {
        // Leaves before the base class's OnCreated and before the links below are assigned, so the
        // duplicate does not take over from the first manager.
        engine::Object::Destroy(gameObject());
        return;
    }
    Singleton<BuffManager>::OnCreated();
    // The callbacks capture nothing and look the manager up on each call, so they hold no pointer
    // that could outlive it; the numeric ones answer 0 when there is none.
    UserDataLinks::UpdateBuff = [] {
        if (auto* b = BuffManager::Peek()) b->UpdateBuff();
    };
    UserDataLinks::MaxHeroInBattle = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->MaxHeroInBattle : 0;
    };
    UserDataLinks::MaxRushCount = [] { return BuffManager::Peek() ? BuffManager::Peek()->MaxRushCount : 0; };
    UserDataLinks::RushCooldown = [] { return BuffManager::Peek() ? BuffManager::Peek()->RushCooldown : 0; };
    UserDataLinks::LevelPerRush = [] { return BuffManager::Peek() ? BuffManager::Peek()->LevelPerRush : 0; };
    UserDataLinks::AdditionalLevelPerRush = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->AdditionalLevelPerRush : 0;
    };
    UserDataLinks::CurrentTeamTactic = [](int type) -> std::optional<TeamTactic> {
        const BuffManager* b = BuffManager::Peek();
        if (!b) return std::nullopt;
        // Type 0 is the campaign team and 1 the training team; any other number gives the element
        // team.
        return type == 0   ? b->CurrentTeamTactic
               : type == 1 ? b->CurrentTeamtaticTraining
                           : b->CurrentTeamtaticElement;
    };
    UserDataLinks::UpdateFormationBuff = [] {
        if (auto* b = BuffManager::Peek()) b->UpdateFormationBuff();
    };
    UserDataLinks::UpdateTeamTaticElementBuff = [] {
        if (auto* b = BuffManager::Peek()) b->UpdateTeamTaticElementBuff();
    };
}

void BuffManager::OnDestroy() {
    // A duplicate destroyed in OnCreated must not clear the links that still serve the surviving
    // manager.
    if (Peek() && Peek() != this) return;
    UserDataLinks::UpdateBuff = nullptr;
    UserDataLinks::MaxHeroInBattle = nullptr;
    UserDataLinks::MaxRushCount = nullptr;
    UserDataLinks::RushCooldown = nullptr;
    UserDataLinks::LevelPerRush = nullptr;
    UserDataLinks::AdditionalLevelPerRush = nullptr;
    UserDataLinks::CurrentTeamTactic = nullptr;
    UserDataLinks::UpdateFormationBuff = nullptr;
    UserDataLinks::UpdateTeamTaticElementBuff = nullptr;
}

int BuffManager::GetMaxNoviceInBattle() const {
    std::optional<float> v = ResearchValue(ACADEMY_RESEARCH::ADD_MAX_NOVICE_IN_BATTLE);
    if (!v) return Product() ? Product()->DefaultNoviceAmount : 0;
    // The research value replaces the default amount and is not added to it. The buff's slots then
    // go on top: 12 from research and 2 premium slots make 14.
    int cap = static_cast<int>(*v);
    if (BuffHeld(BUFF::INCREASE_BATTLE_SLOT) && Iap()) cap += Iap()->PremiumEliteSlot;
    return cap;
}

int BuffManager::GetMaxHeroBall() const {
    return Whole(ResearchValue(ACADEMY_RESEARCH::ADD_MAX_BALL),
                 Product() ? Product()->DefaultHeroBallAmount : 0);
}

// The value found in research is the new time itself, not a reduction to subtract from baseTime.
float BuffManager::GetProductBallResearchTime(float baseTime) const {
    return ResearchValue(ACADEMY_RESEARCH::REDUCE_PRODUCT_TIME).value_or(baseTime);
}

// Scales by the current tier's factor; a missing configuration or an empty table gives 1 and
// leaves the time as it was.
float BuffManager::GetProductBallTierTime(float currentProduceTime) const {
    return currentProduceTime * (Product() ? TierEntry(Product()->ProductTierTimescale, 1.0f) : 1.0f);
}

// Research picks the time first and the tier factor scales it after: default 10, research 8 and
// factor 1.5 give 12.
float BuffManager::GetProductBallTime() const {
    return GetProductBallTierTime(
        GetProductBallResearchTime(Product() ? Product()->DefaultProductTime : 0.0f));
}

float BuffManager::GetDoubleCombineChance() const {
    return ResearchValue(ACADEMY_RESEARCH::DOUBLE_COMBINE_CHANCE).value_or(0.0f);
}

float BuffManager::GetTier2AppearChance() const {
    return ResearchValue(ACADEMY_RESEARCH::TIER2_DISPATCH_CHANCE).value_or(0.0f);
}

float BuffManager::GetOfflineRewardIncreased() const {
    std::optional<float> v = ResearchValue(ACADEMY_RESEARCH::INCREASE_OFFLINE_REWARD);
    if (!v) return 0.0f;
    // The parentheses keep the buff's share optional: without the buff or its configuration, the
    // research value is returned alone.
    return *v + (BuffHeld(BUFF::OFFLINE_BONUS) && Iap() ? Iap()->SubPackIncreaseOfflineReward : 0.0f);
}

float BuffManager::GetOfflineSpeedIncreased() const {
    return ResearchValue(ACADEMY_RESEARCH::INCREASE_OFFLINE_SPEED).value_or(0.0f);
}

int BuffManager::GetMaxRush() const {
    return Whole(ResearchValue(ACADEMY_RESEARCH::ADD_MAX_RUSH_TIME),
                 Subsystem() ? Subsystem()->BaseRushCount : 0);
}

int BuffManager::GetRushCooldown() const {
    return Whole(ResearchValue(ACADEMY_RESEARCH::REDUCE_RUSH_COOLDOWN),
                 Subsystem() ? Subsystem()->RushCooldown : 0);
}

int BuffManager::GetLevelPerRush() const {
    return Whole(ResearchValue(ACADEMY_RESEARCH::LEVEL_PER_RUSH),
                 Subsystem() ? Subsystem()->BaseRushSkip : 0);
}

int BuffManager::GetAdditionalLevelPerRush() const {
    return Whole(ResearchValue(ACADEMY_RESEARCH::ADD_LEVEL_PER_RUSH),
                 Subsystem() ? Subsystem()->BaseRushSkip : 0);
}

float BuffManager::GetStartingPercentAfterReturn() const {
    return ResearchValue(ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN)
        .value_or(Subsystem() ? static_cast<float>(Subsystem()->BaseRushSkip) : 0.0f);
}

// Uses the second value of the same research row whose first value gives the starting percent.
int BuffManager::GetStartingStageAfterReturn() const {
    return Whole(ResearchValue2(ACADEMY_RESEARCH::SKIP_LEVEL_AFTER_RETURN),
                 Subsystem() ? Subsystem()->BaseRushSkip : 0);
}

int BuffManager::GetMaxHeroInBattle() const {
    const HeroSystemConfig* sys = Cfg() ? Cfg()->HeroSystemCfg.get() : nullptr;
    if (!sys || sys->MaxHeroByPlayerLevel.empty()) return 0;
    const UserProfile* p = UserProfile::Peek();
    // Every ten stages raise the level by one through integer division: stage 57 gives 57 / 10 + 1
    // = 6. Without campaign data, stage 1 is assumed, which gives level 1.
    const int level = (p && p->Campaign ? p->Campaign->HighestStageAllZone : 1) / 10 + 1;
    int index = -1;
    // The loop does not stop at the first match, so the last cap not above the level wins and the
    // caps need ascending order. With caps 1, 5 and 10, level 6 ends at index 1.
    for (std::size_t i = 0; i < sys->PlayerLevelCapMaxHero.size(); ++i)
        if (sys->PlayerLevelCapMaxHero[i] <= level) index = static_cast<int>(i);
    // No matching cap (index -1), index 0, or an index past the amounts table all give the first
    // amount.
    if (index < 1 || static_cast<std::size_t>(index) >= sys->MaxHeroByPlayerLevel.size())
        return sys->MaxHeroByPlayerLevel.front();
    return sys->MaxHeroByPlayerLevel[static_cast<std::size_t>(index)];
}

int BuffManager::GetProductLimit() const {
    if (!Product()) return 0;
    int limit = TierEntry(Product()->ProductLimit, 0);
    // The two buffs raise the limit on tier 0 alone, and they add up when both are held.
    if (CurrentTier() == 0 && Iap()) {
        if (BuffHeld(BUFF::INCREASE_PRODUCT_TIER_1)) limit += Iap()->NormalMaxDispatch;
        if (BuffHeld(BUFF::INCREASE_PRODUCT_TIER_1_PREMIUM)) limit += Iap()->PremiumMaxDispatch;
    }
    return limit;
}

float BuffManager::GetReturnRewardIncreased() const {
    return BuffHeld(BUFF::PREMIUM_RETURN_REWARD) && Iap() ? Iap()->PremiumReturnReward : 0.0f;
}

// Call it again after research, buffs, tier or campaign progress change, since readers of the
// fields see the values of the last run.
void BuffManager::UpdateBuff() {
    MaxNoviceInBattle = GetMaxNoviceInBattle();
    MaxHeroBall = GetMaxHeroBall();
    ProductBallTime = GetProductBallTime();
    DoubleCombineChance = GetDoubleCombineChance();
    Tier2AppearChance = GetTier2AppearChance();
    OfflineRewardIncreased = GetOfflineRewardIncreased();
    OfflineSpeedIncreased = GetOfflineSpeedIncreased();
    // Kept in a local because the previous cap in MaxRushCount is still needed for the comparison
    // below.
    const int rushCount = GetMaxRush();
    // A raised cap brings its new charges; the first computation of a run and a lower cap bring none.
    UserProfile* p = UserProfile::Peek();
    if (MaxRushCount >= 1 && rushCount > MaxRushCount && p && p->Other) {
        // Adds just the difference: a cap going from 3 to 5 gives 2 more charges on top of those
        // remaining.
        p->Other->RushRemain += rushCount - MaxRushCount;
        p->Other->Save(true);
    }
    MaxRushCount = rushCount;
    RushCooldown = GetRushCooldown();
    LevelPerRush = GetLevelPerRush();
    AdditionalLevelPerRush = GetAdditionalLevelPerRush();
    StartingPercentAfterReturn = GetStartingPercentAfterReturn();
    StartingStageAfterReturn = GetStartingStageAfterReturn();
    MaxHeroInBattle = GetMaxHeroInBattle();
    ProductLimit = GetProductLimit();
    ReturnRewardIncreased = GetReturnRewardIncreased();
    // Raised last, so listeners that read the fields find the whole new set.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateBuff.Raise();
}

// Counts the formation's heroes per element and asks the configuration for the tactic matching
// those counts. The tactic is returned as a copy, so the result does not point into the
// configuration.
std::optional<TeamTactic> BuffManager::GetTactic(const std::vector<FormationUnit>& formation) {
    const HeroSystemConfig* sys = Cfg() ? Cfg()->HeroSystemCfg.get() : nullptr;
    if (!sys) return std::nullopt;
    std::map<ELEMENT, int> counts;
    // A unit whose code has no configuration row adds to no element: two FIRE heroes and one
    // unknown code count as FIRE 2.
    for (const FormationUnit& unit : formation)
        if (const HeroConfig* row = sys->GetHeroByName(unit.CodeName)) ++counts[row->Element];
    const TeamTactic* tactic = sys->GetTactic(counts);
    return tactic ? std::optional<TeamTactic>(*tactic) : std::nullopt;
}

std::optional<TeamTactic> BuffManager::GetCurrentTeamTactic() const {
    const UserProfile* p = UserProfile::Peek();
    return p && p->Formation ? GetTactic(p->Formation->CampaignFormation) : std::nullopt;
}

std::optional<TeamTactic> BuffManager::GetCurrentTeamTaticTraining() const {
    const UserProfile* p = UserProfile::Peek();
    return p && p->Training ? GetTactic(p->Training->TrainingFormation) : std::nullopt;
}

std::optional<TeamTactic> BuffManager::GetCurrentTeamTaticElement() const {
    const UserProfile* p = UserProfile::Peek();
    if (!p || !p->ElementMode) return std::nullopt;
    // Uses find, as indexing the map would insert an empty team for a zone that has none.
    auto team = p->ElementMode->ElementFormation.find(Context::selectedElementZone);
    return team != p->ElementMode->ElementFormation.end() ? GetTactic(team->second) : std::nullopt;
}

// Recomputes the campaign tactic and announces it where due. The comparison needs the old tactic,
// so CurrentTeamTactic is overwritten only after it; a lost tactic is stored without a
// notification.
void BuffManager::UpdateFormationBuff() {
    std::optional<TeamTactic> tactic = GetCurrentTeamTactic();
    // Only a gained or changed tactic after the first computation of the run is announced.
    if (showTacticChangeFirstTime && tactic &&
        (!CurrentTeamTactic || !SameTactic(*CurrentTeamTactic, *tactic))) {
        const std::string stats =
            tactic->GetListStat([](std::string_view key) { return Localization::Get(key); });
        TopNotification::Show(StringExtensions::FillFormat(
            Localization::Get(std::string_view("ChangeTeamTacticNotify")), {stats}));
    }
    // Set even when the first run finds no tactic, so one gained later is announced.
    showTacticChangeFirstTime = true;
    CurrentTeamTactic = tactic;
    // Raised after the new tactic is stored, so a listener that reads it gets the current one.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
}

// Just stores the result; unlike the campaign's update, it shows no notification and raises no
// event.
void BuffManager::UpdateTeamTaticTrainingBuff() {
    CurrentTeamtaticTraining = GetCurrentTeamTaticTraining();
}

// The result depends on the selected element zone, so it has to run again after another zone is
// chosen.
void BuffManager::UpdateTeamTaticElementBuff() {
    CurrentTeamtaticElement = GetCurrentTeamTaticElement();
}
