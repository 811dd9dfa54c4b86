/*
 * Builds and owns the stat models and keeps them current. OnCreated subscribes to the hub's events
 * and installs the UserDataLinks callbacks through which other code reaches the models; OnDestroy
 * undoes both. Init rebuilds the whole list, which invalidates pointers handed out before.
 * Building and updating both work in two passes, base layers first and channel shares second,
 * because a channel share reads another model's base.
 */
#include "game/battle/HeroParameterManager.h"

#include <string>

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/Hero.h"
#include "game/data/HeroesData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

void HeroParameterManager::OnCreated() {
    Singleton<HeroParameterManager>::OnCreated();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateHeroParameter.AddListener(this, &HeroParameterManager::UpdateParameter);
        hub->OnElementUpdateTeamTatic.AddListener(this, &HeroParameterManager::GetParameterElementMode);
    }
    // The callbacks look the keeper up on each call instead of capturing this, so they hold no
    // pointer to a destroyed one and give null or 0 when there is none.
    UserDataLinks::InitHeroParameters = [] {
        if (auto* keeper = HeroParameterManager::Peek()) keeper->Init();
    };
    UserDataLinks::HeroStat = [](HERO code) -> HeroParameter* {
        auto* keeper = HeroParameterManager::Peek();
        return keeper ? keeper->GetHeroParameterByID(EnumToInt(code)) : nullptr;
    };
    UserDataLinks::HeroCombatPoint = [](HERO code) {
        auto* keeper = HeroParameterManager::Peek();
        const HeroParameter* model = keeper ? keeper->Find(code) : nullptr;
        return model ? model->statAll->GetCombatPoint() : 0.0;
    };
    UserDataLinks::HeroElementCombatPoint = [](HERO code) {
        auto* keeper = HeroParameterManager::Peek();
        const HeroParameter* model = keeper ? keeper->Find(code) : nullptr;
        return model ? model->statAllElementMode->GetCombatPoint() : 0.0;
    };
    // Made after the player model was loaded: build the models now.
    if (const UserProfile* p = UserProfile::Peek(); p && p->Loaded) Init();
}

void HeroParameterManager::OnDestroy() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->OnUpdateHeroParameter.RemoveListener(this, &HeroParameterManager::UpdateParameter);
        hub->OnElementUpdateTeamTatic.RemoveListener(this, &HeroParameterManager::GetParameterElementMode);
    }
    // The listeners above belong to this object and are removed in any case; the links are shared,
    // and clearing them here would cut off the newer keeper.
    if (instance && instance.get() != this) return;  // a newer keeper answers
    UserDataLinks::InitHeroParameters = nullptr;
    UserDataLinks::HeroStat = nullptr;
    UserDataLinks::HeroCombatPoint = nullptr;
    UserDataLinks::HeroElementCombatPoint = nullptr;
}

void HeroParameterManager::Init() {
    // The table holds raw pointers into listHero, so it goes first. While it is empty, Find
    // searches the list and can return models already built.
    byCode_.clear();  // rebuilt below, once every model stands
    listHero.clear();
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroSystemConfig* sys = cfg ? cfg->HeroSystemCfg.get() : nullptr;
    // Without a configuration the keeper stays empty and lookups return null.
    if (!sys) return;
    const UserProfile* profile = UserProfile::Peek();
    const HeroesData* heroes = profile ? profile->Heroes.get() : nullptr;
    listHero.reserve(sys->ListHeroes.size());
    for (const HeroConfig& row : sys->ListHeroes) {
        const Hero* owned = heroes ? heroes->GetHero(row.CodeName) : nullptr;
        int level = owned ? owned->Level : 1;
        int star = owned ? owned->Star : (EnumToInt(row.CodeName) <= EnumToInt(HERO::NOVICE11) ? 1 : 4);
        const HeroBaseStatConfig* base = sys->GetBaseStatByRarityLevel(row.RarityLevel);
        auto model = std::make_unique<HeroParameter>();
        model->Init(base ? *base : HeroBaseStatConfig{}, row, level, star,
                    owned ? owned->UpgradeLevel : std::vector<int>{},
                    owned ? owned->Upgrade2Level : std::vector<int>{});
        // The list holds pointers, so a model's address stays the same when the vector is moved or
        // grows.
        listHero.push_back(std::move(model));
    }
    byCode_.assign(static_cast<std::size_t>(EnumToInt(HERO::TOTAL)) + 1, nullptr);
    // Runs backwards so that the first of several rows with one code wins, as in Find's list
    // search: if rows 3 and 8 share a code, row 8 is entered first and row 3 replaces it.
    for (auto it = listHero.rbegin(); it != listHero.rend(); ++it) {
        int code = EnumToInt((*it)->heroConfig.CodeName);
        if (code >= 0 && code < static_cast<int>(byCode_.size()))
            byCode_[static_cast<std::size_t>(code)] = it->get();
    }
    // Channel shares read the base layer of other models, all standing now.
    for (auto& model : listHero) model->RefreshChannel();
}

HeroParameter* HeroParameterManager::GetHeroParameterByID(int id) const {
    // No model (a unit built ahead of the first stats, an id outside the
    // table) is an answer, not a fault: the caller uses base stats.
    if (id <= 0 || static_cast<std::size_t>(id) > listHero.size()) return nullptr;
    return Find(static_cast<HERO>(id));
}

// A code inside the table is answered from it, even when the answer is null; the list is searched
// only for codes outside it or before it is filled.
HeroParameter* HeroParameterManager::Find(HERO code) const {
    const int i = EnumToInt(code);
    if (i >= 0 && static_cast<std::size_t>(i) < byCode_.size()) return byCode_[static_cast<std::size_t>(i)];
    for (const auto& model : listHero)
        if (model->heroConfig.CodeName == code) return model.get();
    return nullptr;
}

void HeroParameterManager::UpdateParameter(HERO id) {
    if (id == HERO::TOTAL) {
        // During this pass a model may still read the old base of one further down the list; the
        // second pass below corrects its channel share.
        for (auto& model : listHero) model->Refresh();
    } else if (HeroParameter* model = Find(id)) {
        model->Refresh();
    }
    // A channel share is a part of the channelled hero's base: once those
    // bases are new, the shares taken from them follow.
    for (auto& model : listHero) {
        const Hero* hero = model->data();
        if (!hero) continue;
        for (HERO channelled : hero->ListChannel)
            if (channelled != HERO::NONE && (id == HERO::TOTAL || channelled == id)) {
                model->RefreshChannel();
                // One recomputation covers all of the hero's channel slots, so the first match is
                // enough.
                break;
            }
    }
    // Raised after both passes, so listeners read finished totals.
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroInfo.Raise();
}

void HeroParameterManager::GetParameterElementMode() {
    // Sums the layers as they stand; models for novice codes return without a change.
    for (auto& model : listHero) model->GetStatElementMode();
}
