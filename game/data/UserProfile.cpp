#include "game/data/UserProfile.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/routines/Routine.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/IAPSystem.h"
#include "game/config/enums/BUFF.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/HeroesData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserDataLinks.h"

namespace {

void Refuse(const Reward& r, const std::string& why) {
    engine::LogWarning("[UserProfile] reward \"" + r.CodeName() + "\" x" + std::to_string(r.Quantity) +
                       " refused: " + why);
}

const HeroConfig* HeroRow(HERO code) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
}

}  // namespace

UserProfile::UserProfile() = default;
UserProfile::~UserProfile() = default;

void UserProfile::OnCreated() {
    Singleton<UserProfile>::OnCreated();
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateHeroInfo.AddListener(this, &UserProfile::RecalculateHeroSortPoint);
    if (auto* cfg = ConfigManager::Instance()) IAPCfg = cfg->IAPSystemCfg;
}

void UserProfile::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnUpdateHeroInfo.RemoveListener(this, &UserProfile::RecalculateHeroSortPoint);
}

// ---- loading -------------------------------------------------------------------

void UserProfile::LoadData() {
    LoadResourcesData();
    LoadHeroes();

    if (UserDataLinks::InitHeroParameters) UserDataLinks::InitHeroParameters();
    if (UserDataLinks::GetVolumeListHero) UserDataLinks::GetVolumeListHero();
    Loaded = true;
    Context::isInit = true;
}

void UserProfile::LoadResourcesData() {
    Resources = std::make_shared<ResourceData>();
    Resources->Load();
}

void UserProfile::LoadHeroes() {
    Heroes = std::make_shared<HeroesData>();
    Heroes->Load();
    // Older saves lack the second upgrade set and the channel slots; the
    // upgrade screens address all ten slots of set 2.
    for (Hero& hero : Heroes->Heroes) {
        if (hero.Upgrade2Level.empty()) hero.Upgrade2Level = Hero::EmptyUpgrades();
        if (hero.ListChannel.empty()) hero.ListChannel = {HERO::NONE, HERO::NONE};
        if (hero.ListChannelLevel.empty()) hero.ListChannelLevel = {0, 0};
    }
    Heroes->Save(true);
}

// ---- queries -------------------------------------------------------------------

std::int64_t UserProfile::GetResouces(RESOURCE r) const {
    return Resources ? Resources->GetResource(r) : 0;
}

void UserProfile::RecalculateHeroSortPoint() {
    if (Heroes) Heroes->CalculateSortPoint();
}

void UserProfile::EnableTabToStart() {
    StartRoutine([]() -> engine::Routine {
        co_await engine::Wait(1.0);
        if (auto* hub = EventGlobalManager::Instance()) hub->OnActiveTapToStart.Raise(true);
    });
}

// ---- grants and costs ------------------------------------------------------------

bool UserProfile::CanGetReward(const RewardList& reward) const {
    const std::vector<Reward>& all = reward.AllRewards();
    return std::all_of(all.begin(), all.end(), [this](const Reward& r) { return CanGetReward(r); });
}

bool UserProfile::CanGetReward(const Reward& r) const {
    switch (r.Type) {
        case REWARD_TYPE::HERO: {
            HERO code = StringExtensions::ToEnum<HERO>(r.CodeName());
            if (code == HERO::NONE || code == HERO::TOTAL) {
                Refuse(r, "not a hero");
                return false;
            }
            if (!Heroes) {
                Refuse(r, "the heroes are not loaded");
                return false;
            }
            if (r.Param && *r.Param > 3)
                if (const Hero* owned = Heroes->GetHero(code))
                    return std::int64_t{owned->GetMaterialCountByStar(*r.Param)} + r.Quantity >= 0;
            return r.Quantity > 0;
        }
        case REWARD_TYPE::RESOURCE: {
            RESOURCE code = StringExtensions::ToEnum<RESOURCE>(r.CodeName());
            if (code == RESOURCE::NONE || code == RESOURCE::TOTAL) {
                Refuse(r, "not a resource");
                return false;
            }
            if (!Resources) {
                Refuse(r, "the resources are not loaded");
                return false;
            }
            return Resources->EnoughResource(code, r.Quantity);
        }
        case REWARD_TYPE::BUFF:
            Refuse(r, "buffs cannot be granted without the buff record");
            return false;
        case REWARD_TYPE::NONE:
            Refuse(r, "unknown code name");
            return false;
        default:
            return true;
    }
}

bool UserProfile::AddReward(std::string codeName, std::int64_t quantity, AnalyticEnum::Action reason, bool save,
                            bool log) {
    RewardList list;
    list.AllRewards().emplace_back(std::move(codeName), quantity);
    return AddReward(list, reason, save, log);
}

bool UserProfile::AddReward(const Reward& rw, AnalyticEnum::Action reason, bool save, bool log) {
    RewardList list;
    list.AllRewards().push_back(rw);
    return AddReward(list, reason, save, log);
}

bool UserProfile::AddReward(const RewardList& reward, AnalyticEnum::Action reason, bool save, bool log) {
    if (!CanGetReward(reward)) return false;
    listQuestActionOnAddReward.clear();
    RewardList clone = reward.Clone();
    bool resourcesChanged = false;
    bool heroesChanged = false;
    for (Reward& entry : clone.AllRewards()) {
        switch (entry.Type) {
            case REWARD_TYPE::RESOURCE: {
                RESOURCE code = StringExtensions::ToEnum<RESOURCE>(entry.CodeName());
                if (code == RESOURCE::NONE || code == RESOURCE::TOTAL) break;
                Resources->UpdateResource(code, entry.Quantity, true);
                resourcesChanged = true;
                if (log && entry.Quantity > 0 && UserDataLinks::LogEarnCurrency)
                    UserDataLinks::LogEarnCurrency(code, reason, entry.Quantity);
                if (log && entry.Quantity < 0 && UserDataLinks::LogSpentCurrency)
                    UserDataLinks::LogSpentCurrency(code, reason, entry.Quantity);
                break;
            }
            case REWARD_TYPE::HERO:
                GrantHero(entry, reason);
                heroesChanged = true;
                break;
            default:
                break;
        }
    }
    if (save) {
        if (resourcesChanged) Resources->Save(true);
        if (heroesChanged) Heroes->Save(true);
        if (!listQuestActionOnAddReward.empty() && UserDataLinks::DoQuestActions)
            UserDataLinks::DoQuestActions(listQuestActionOnAddReward);
    }
    if (resourcesChanged)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateResource.Raise();
    return true;
}

void UserProfile::GrantHero(Reward& entry, AnalyticEnum::Action reason) {
    HERO code = StringExtensions::ToEnum<HERO>(entry.CodeName());
    if (code == HERO::NONE || code == HERO::TOTAL) return;
    const HeroConfig* row = HeroRow(code);
    // A hero granted without a star comes at the lowest star of an owned hero.
    if (!entry.Param && row && EnumToInt(row->Rarity) > EnumToInt(RARITY::COMMON))
        entry.Param = EnumToInt(EVOLVE_LEVEL::STAR4);
    int star = entry.Param.value_or(0);
    if (star != 0) {
        auto count = static_cast<int>(std::clamp<std::int64_t>(entry.Quantity, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
        Heroes->AddHero(code, count, star);
        if (reason != AnalyticEnum::Action::ResetHero && Context::modePlay == MODE_PLAY::NORMAL_MODE &&
            UserDataLinks::SpawnGrantedHero && UserDataLinks::SpawnGrantedHero(code) &&
            EnumToInt(code) > EnumToInt(HERO::NOVICE11))
            if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateSlotDamageHero.Raise();
    } else if (entry.Quantity > 0 && UserDataLinks::GrantNovices) {
        UserDataLinks::GrantNovices(code, entry.Quantity);
    }
    // One count per entry (not per copy), by element and by rarity.
    if (!row) return;
    switch (row->Element) {
        case ELEMENT::THUNDER:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_THUNDER];
            break;
        case ELEMENT::WOOD:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_WOOD];
            break;
        case ELEMENT::FIRE:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_FIRE];
            break;
        case ELEMENT::WATER:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_WATER];
            break;
        default:
            break;
    }
    switch (row->Rarity) {
        case RARITY::RARE:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_RARE];
            break;
        case RARITY::EPIC:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_EPIC];
            break;
        case RARITY::LEGENDARY:
            ++listQuestActionOnAddReward[QUEST_ACTION::COLLECT_LEGEND];
            break;
        default:
            break;
    }
}
